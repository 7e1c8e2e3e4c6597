; Quorel's part of the installation, once its files are in place: the icon beside
; quorel.exe (for the Start menu entry, the file type and Apps & features), the one Start
; menu entry (no folder: the uninstaller is reached through Apps & features), Quorel
; offered for ADIF logs, and the size Apps & features shows.
SetOutPath "$INSTDIR"
File "${QUOREL_ICON}"
CreateShortCut "$SMPROGRAMS\Quorel.lnk" "$INSTDIR\quorel.exe" "" "$INSTDIR\quorel-setup.ico"

WriteRegStr SHCTX "Software\Classes\Quorel.AdifLog" "" "ADIF amateur radio log"
WriteRegStr SHCTX "Software\Classes\Quorel.AdifLog\DefaultIcon" "" "$INSTDIR\quorel-setup.ico"
WriteRegStr SHCTX "Software\Classes\Quorel.AdifLog\shell\open\command" "" '"$INSTDIR\quorel.exe" "%1"'
; "Open with" lists Quorel for both extensions; it opens them by default only where no
; other program (another logger) does.
!macro QuorelOffersToOpen extension
  WriteRegStr SHCTX "Software\Classes\${extension}\OpenWithProgids" "Quorel.AdifLog" ""
  ReadRegStr $0 HKCR "${extension}" ""
  ${If} $0 == ""
    WriteRegStr SHCTX "Software\Classes\${extension}" "" "Quorel.AdifLog"
  ${EndIf}
!macroend
!insertmacro QuorelOffersToOpen ".adi"
!insertmacro QuorelOffersToOpen ".adif"
${GetParameters} $0
ClearErrors
${GetOptions} $0 "/TAKEOVER" $1
${IfNot} ${Errors}
  Call QuorelTakesOverAdif
${EndIf}

${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
WriteRegDWORD SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorel" "EstimatedSize" $0

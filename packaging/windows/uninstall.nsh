; Takes back what install.nsh added: a file type Quorel took over goes back to the
; program that had it. The user's settings (%APPDATA%\Quorel) stay.
Delete "$INSTDIR\quorel-setup.ico"
Delete "$SMPROGRAMS\Quorel.lnk"
!macro QuorelNoLongerOpens extension
  DeleteRegValue SHCTX "Software\Classes\${extension}\OpenWithProgids" "Quorel.AdifLog"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\${extension}" ""
  ReadRegStr $1 SHCTX "Software\Classes\Quorel.AdifLog" "Replaced${extension}"
  ${If} $0 == "Quorel.AdifLog"
  ${AndIf} $1 != ""
    WriteRegStr SHCTX "Software\Classes\${extension}" "" $1
  ${ElseIf} $0 == "Quorel.AdifLog"
    DeleteRegValue SHCTX "Software\Classes\${extension}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}"
!macroend
!insertmacro QuorelNoLongerOpens ".adi"
!insertmacro QuorelNoLongerOpens ".adif"
DeleteRegKey SHCTX "Software\Classes\Quorel.AdifLog"

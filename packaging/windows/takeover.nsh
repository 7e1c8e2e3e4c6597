; The installer's one choice: Quorel opens .adi and .adif files even where another program
; (a logger) opens them. A tick on the finish page, left unticked; /TAKEOVER on the
; command line for a silent install. What it replaces is kept, and the uninstaller puts
; it back.
!define MUI_FINISHPAGE_SHOWREADME ""
!define MUI_FINISHPAGE_SHOWREADME_TEXT "Always open .adi and .adif logs with Quorel"
!define MUI_FINISHPAGE_SHOWREADME_NOTCHECKED
!define MUI_FINISHPAGE_SHOWREADME_FUNCTION QuorelTakesOverAdif

!macro QuorelTakesOver extension
  ReadRegStr $0 HKCR "${extension}" ""
  ${If} $0 != "Quorel.AdifLog"
    WriteRegStr SHCTX "Software\Classes\Quorel.AdifLog" "Replaced${extension}" $0
    WriteRegStr SHCTX "Software\Classes\${extension}" "" "Quorel.AdifLog"
  ${EndIf}
!macroend

Function QuorelTakesOverAdif
  !insertmacro QuorelTakesOver ".adi"
  !insertmacro QuorelTakesOver ".adif"
FunctionEnd

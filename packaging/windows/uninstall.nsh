; Takes back what install.nsh added; the file types stay with any other program that
; opens them. The user's settings (%APPDATA%\Quorel) stay.
Delete "$INSTDIR\quorel-setup.ico"
DeleteRegKey SHCTX "Software\Classes\Quorel.AdifLog"
!macro QuorelNoLongerOpens extension
  DeleteRegValue SHCTX "Software\Classes\${extension}\OpenWithProgids" "Quorel.AdifLog"
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\${extension}" ""
  ${If} $0 == "Quorel.AdifLog"
    DeleteRegValue SHCTX "Software\Classes\${extension}" ""
  ${EndIf}
  DeleteRegKey /ifempty SHCTX "Software\Classes\${extension}"
!macroend
!insertmacro QuorelNoLongerOpens ".adi"
!insertmacro QuorelNoLongerOpens ".adif"

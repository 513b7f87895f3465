; The installer of Korvalin Tamsendor: per machine, into Program Files, 64-bit Windows only (a
; 64-bit setup program itself).
; The build passes VERSION (a.b.c.d), BIN (the folder of tamsendor.exe, Help.pdf and
; tamsendor_install_guard.exe), DEMOS (the folder of the shipped demos) and OUTFILE.
;
; It grants no one anything: each user's choices live under their own HKEY_CURRENT_USER and their
; reports in their own Documents. The steps that run as administrator in places a standard user
; may have prepared (a custom install folder, what earlier versions opened to every user) go
; through the install guard, which follows no junction or link.
Unicode true
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel admin
SetCompressor /SOLID lzma

!include MUI2.nsh
!include x64.nsh
!include FileFunc.nsh
!include LogicLib.nsh

!define PRODUCT "Korvalin Tamsendor"
!define PUBLISHER "Korvalin"
!define PRODUCT_KEY "SOFTWARE\Korvalin\Quillax"
!define MAKER_KEY "SOFTWARE\Korvalin"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Korvalin Tamsendor"
!define START_MENU_LINK "$SMPROGRAMS\${PRODUCT}.lnk"
!define GUARD "$PLUGINSDIR\tamsendor_install_guard.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
; The program's own icon, on the setup and the uninstaller too.
Icon "${ICON}"
UninstallIcon "${ICON}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
; An upgrade goes where the installed copy is.
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}"
VIFileVersion "${VERSION}"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"

!define MUI_ABORTWARNING
; No "Run" here: the setup runs as administrator, and the program is the signed-in user's, with
; their own settings and reports. It starts from the Start menu.
!define MUI_FINISHPAGE_TEXT "${PRODUCT} is installed.$\r$\n$\r$\nStart it from the Start menu: ${PRODUCT}."
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "${PRODUCT} needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Install"
  InitPluginsDir
  File "/oname=${GUARD}" "${BIN}/tamsendor_install_guard.exe"

  ; Earlier versions let every user write the product key and the Benchmark folder beside the
  ; program; that is taken back first (and the key's values, which anyone may have written, go).
  nsExec::ExecToStack '"${GUARD}" take-back "${PRODUCT_KEY}" "$INSTDIR\Benchmark"'
  Pop $0
  Pop $1
  ${If} $0 != 0
    MessageBox MB_ICONSTOP "Setup could not take back the access that earlier versions gave every user.$\r$\n$\r$\n$1" /SD IDOK
    Abort
  ${EndIf}

  ; Only administrators may write in Program Files. Any other folder gets that protection before
  ; a file is copied into it, so that nobody can place a DLL beside the program.
  nsExec::ExecToStack '"${GUARD}" prepare "$INSTDIR"'
  Pop $0
  Pop $1
  ${If} $0 == 3
    MessageBox MB_ICONSTOP "Setup does not install through a junction or a symbolic link:$\r$\n$1$\r$\n$\r$\nPlease choose another folder." /SD IDOK
    Abort
  ${ElseIf} $0 == 4
    MessageBox MB_ICONSTOP "The folder $INSTDIR holds $1, which is not part of ${PRODUCT}.$\r$\n$\r$\nPlease choose a new or empty folder." /SD IDOK
    Abort
  ${ElseIf} $0 != 0
    MessageBox MB_ICONSTOP "Setup could not protect the folder $INSTDIR.$\r$\n$\r$\n$1" /SD IDOK
    Abort
  ${EndIf}

  SetOutPath "$INSTDIR"
  File "${BIN}/tamsendor.exe"
  File "${BIN}/tamsendor_update.exe"
  File "${BIN}/tamsendor-results.exe"
  File "${BIN}/tamsendor-run.exe"
  File "${BIN}/Help.pdf"
  File "${DEMOS}/qordemo1.dem"
  File "${DEMOS}/qordemo2.dem"

  ; The installation's mark, which the program looks for at its start. Its values, if an
  ; administrator adds any, are defaults for every user; the program never writes here.
  WriteRegStr HKLM "${PRODUCT_KEY}" "" ""

  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${START_MENU_LINK}" "$INSTDIR\tamsendor.exe" "" "$INSTDIR\tamsendor.exe" 0 \
    SW_SHOWNORMAL "" \
    "Benchmark Half-Life 2: Episode Two"

  ; Apps & Features.
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tamsendor.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Uninstall"
  InitPluginsDir
  File "/oname=${GUARD}" "${BIN}/tamsendor_install_guard.exe"

  Delete "$INSTDIR\tamsendor.exe"
  Delete "$INSTDIR\tamsendor_update.exe"
  Delete "$INSTDIR\tamsendor-results.exe"
  Delete "$INSTDIR\tamsendor-run.exe"
  Delete "$INSTDIR\Help.pdf"
  Delete "$INSTDIR\qordemo1.dem"
  Delete "$INSTDIR\qordemo2.dem"
  Delete "${START_MENU_LINK}"

  ; The reports in each user's Documents are theirs and stay. Earlier versions kept reports
  ; beside the program; those go only when the user says so (a silent uninstall keeps them), by
  ; their names alone, never recursively and never through a link.
  ClearErrors
  FindFirst $0 $1 "$INSTDIR\Benchmark\result_*"
  FindClose $0
  ${If} $1 != ""
    MessageBox MB_YESNO|MB_ICONQUESTION|MB_DEFBUTTON2 "Delete the benchmark reports that earlier versions kept in $INSTDIR\Benchmark?" /SD IDNO IDNO keep_reports
    nsExec::ExecToStack '"${GUARD}" remove-reports "$INSTDIR\Benchmark"'
    Pop $0
    Pop $1
  keep_reports:
  ${EndIf}
  RMDir "$INSTDIR\Benchmark"

  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  ; Any user could once make subkeys here: none is followed if it is a link.
  nsExec::ExecToStack '"${GUARD}" remove-key "${PRODUCT_KEY}"'
  Pop $0
  Pop $1
  DeleteRegKey /ifempty HKLM "${MAKER_KEY}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd

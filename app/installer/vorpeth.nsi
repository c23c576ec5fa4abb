; The Windows installer of Vorpeth: Vorpeth-<version>-setup.exe, built with makensis.
;
; It installs for the current user alone, without administrator rights, into the user's own
; programs folder (%LOCALAPPDATA%\Programs\Vorpeth), adds a Start-menu entry and registers its
; uninstaller in the user's list of installed apps. Installing over an older version first runs the
; older version's uninstaller, which keeps the practice history. The uninstaller removes every file
; the installer put there and keeps the practice history unless the user ticks "Practice history"
; (or gives /REMOVEHISTORY to a silent uninstall, /S).
;
; makensis -DVERSION=1.0.0 -DPROGRAM=vorpeth.exe -DNOTICES=THIRD-PARTY-NOTICES.txt
;          -DICON=vorpeth.ico -DCOPYRIGHT="..." -DOUTFILE=Vorpeth-1.0.0-setup.exe vorpeth.nsi

; A 64-bit installer, as the program is a 64-bit one: it runs where the program runs.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!ifndef VERSION | PROGRAM | NOTICES | ICON | OUTFILE | COPYRIGHT
  !error "VERSION, PROGRAM, NOTICES, ICON, COPYRIGHT and OUTFILE must be defined (-D)"
!endif

!define APP "Vorpeth"
!define PUBLISHER "Orlanek"
; The user's list of installed apps ("Apps & features", "Programs and Features").
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
; Where the program keeps the user's practice history (Qt's AppDataLocation for "Vorpeth").
!define DATA_FOLDER "$APPDATA\${APP}"

Name "${APP}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\${APP}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
SetCompressor /SOLID lzma
ManifestSupportedOS Win10
ManifestDPIAware true
ManifestLongPathAware true
BrandingText "${APP} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=1033 "ProductName" "${APP}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "FileDescription" "${APP} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "${COPYRIGHT}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_LICENSEPAGE_TEXT_TOP "Vorpeth contains these libraries. Their licences:"
!define MUI_LICENSEPAGE_TEXT_BOTTOM "The notices are installed with the program as THIRD-PARTY-NOTICES.txt."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\vorpeth.exe"
!define MUI_UNCOMPONENTSPAGE_TEXT_TOP "The program is removed. Your practice history stays for a later install unless you tick it."

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${NOTICES}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_COMPONENTS
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"

; An installed older (or the same) version is removed by its own uninstaller, run in place and
; waited for; that keeps the practice history and any file the user put in the folder.
Function RemovePrevious
  ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $0 == ""
    Return
  ${EndIf}
  ${If} ${FileExists} "$0\uninstall.exe"
    ExecWait '"$0\uninstall.exe" /S _?=$0'
    Delete "$0\uninstall.exe"
    RMDir "$0"
  ${EndIf}
FunctionEnd

Section "${APP}" SecProgram
  SectionIn RO
  SetShellVarContext current
  Call RemovePrevious

  SetOutPath "$INSTDIR"
  File "/oname=vorpeth.exe" "${PROGRAM}"
  File "/oname=THIRD-PARTY-NOTICES.txt" "${NOTICES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\vorpeth.exe" "" "$INSTDIR\vorpeth.exe" 0 \
    SW_SHOWNORMAL "" "Blackjack card-counting trainer"

  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\vorpeth.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" "$0"
SectionEnd

; Every file the installer wrote, by name: nothing else in the folder is touched, and the folder
; goes only when it is empty.
Section "un.${APP}" SecUnProgram
  SectionIn RO
  SetShellVarContext current
  Delete "$INSTDIR\vorpeth.exe"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd

; The program's own data folder: the history, its journal, and damaged copies set aside.
Section /o "un.Practice history" SecUnHistory
  SetShellVarContext current
  RMDir /r "${DATA_FOLDER}"
SectionEnd

Function un.onInit
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/REMOVEHISTORY" $1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecUnHistory} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

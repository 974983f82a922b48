; The Windows installer. It installs for the user who runs it, without administrator rights:
; the program's folder into the user's own programs folder, a Start-menu entry, reading files
; (.vlm) as a file type that opens in the program on a double click, and an uninstaller that
; Windows' list of installed programs knows. The uninstaller takes all of it away again, with
; what the program kept for the user (the update reminder's day, the single-copy lock).
; scripts/windows.sh builds it:
;   makensis -DVERSION=1.15 -DFILES=files.nsh -DUNFILES=unfiles.nsh -DICON=kelvaro-velmora.ico
;            -DOUTFILE=kelvaro-velmora-1.15-setup.exe installer.nsi
; FILES installs the program's folder and UNFILES removes it, file by file (the script writes
; both from the folder), so that the uninstaller never removes anything it did not install.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Kelvaro Velmora"
!define EXE "kelvaro-velmora.exe"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\KelvaroVelmora"
!define READING_CLASS "KelvaroVelmora.Reading"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\${EXE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright 2026 ${PRODUCT}"

Section "Install"
    SetShellVarContext current
    !include "${FILES}"
    SetOutPath "$INSTDIR"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\${EXE}" "" "$INSTDIR\${EXE}" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}

    ; Reading files open in the program, which takes the file it is given.
    WriteRegStr HKCU "Software\Classes\.vlm" "" "${READING_CLASS}"
    WriteRegStr HKCU "Software\Classes\${READING_CLASS}" "" "${PRODUCT} reading"
    WriteRegStr HKCU "Software\Classes\${READING_CLASS}\DefaultIcon" "" "$INSTDIR\${EXE},0"
    WriteRegStr HKCU "Software\Classes\${READING_CLASS}\shell\open\command" "" \
        '"$INSTDIR\${EXE}" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
    SetShellVarContext current
    !include "${UNFILES}"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    ; The user's programs folder goes too when nothing else is left in it.
    RMDir "$LOCALAPPDATA\Programs"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"

    ; .vlm is let go only while it still names the program's own class.
    ReadRegStr $0 HKCU "Software\Classes\.vlm" ""
    StrCmp $0 "${READING_CLASS}" 0 +2
    DeleteRegKey HKCU "Software\Classes\.vlm"
    DeleteRegKey HKCU "Software\Classes\${READING_CLASS}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    ; What the program kept for this user: the update reminder's day and its lock's folder.
    DeleteRegKey HKCU "Software\kelvaro-velmora"
    RMDir /r "$LOCALAPPDATA\kelvaro-velmora"
SectionEnd

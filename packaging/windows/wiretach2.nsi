; The Windows setup: installs Wiretach 2 for the current user, without administrator rights.
;
;   makensis -DVERSION=x.y.z -DSTAGE=/abs/stage -DOUTFILE=/abs/wiretach2-x.y.z-setup.exe
;            [-DICON=/abs/wiretach2.ico] packaging/windows/wiretach2.nsi
;
;   VERSION  the program's version, three numbers
;   STAGE    a folder laid out by deploy.sh; every file in it is installed
;   OUTFILE  the setup program to write
;   ICON     the installer's and uninstaller's icon (optional; NSIS's own otherwise)
; Paths must be absolute: makensis works in the folder of this script. nsis-files.sh, beside this
; script, lists the staged files while it compiles.
;
; The setup installs into %LOCALAPPDATA%\Programs\Wiretach2, adds a Start menu shortcut and an
; entry among the installed programs (HKCU). Its command line: /S silent, /D=DIR another folder.
; The uninstaller removes the files it installed (and the folders they leave empty), the
; shortcut, the entry and the login start value; the settings (%LOCALAPPDATA%\Wiretach2) and the
; usage history (%APPDATA%\Wiretach2) stay unless its page's box is ticked or /REMOVEDATA given.
; Silently: Uninstall.exe /S [/REMOVEDATA]; add _?=DIR (last) to wait for it to finish.

!ifndef VERSION | STAGE | OUTFILE
  !error "usage: makensis -DVERSION=x.y.z -DSTAGE=DIR -DOUTFILE=FILE [-DICON=FILE] wiretach2.nsi"
!endif

!macro WT_ABSOLUTE NAME VALUE
  !system 'case "${VALUE}" in /*) ;; *) echo "error: wiretach2.nsi: ${NAME} must be an absolute path, not ${VALUE}" >&2; exit 1 ;; esac' = 0
!macroend
!insertmacro WT_ABSOLUTE STAGE "${STAGE}"
!insertmacro WT_ABSOLUTE OUTFILE "${OUTFILE}"
!ifdef ICON
  !insertmacro WT_ABSOLUTE ICON "${ICON}"
  !if /FileExists "${ICON}"
  !else
    !error "wiretach2.nsi: the icon ${ICON} does not exist"
  !endif
!endif

!tempfile WT_FILES_NSH
!system '"${__FILEDIR__}/nsis-files.sh" "${STAGE}" "${WT_FILES_NSH}"' = 0
!include "${WT_FILES_NSH}"
!delfile "${WT_FILES_NSH}"

; 64-bit like the program, which cannot run on a 32-bit Windows anyway. A 32-bit setup would
; also need wine's 32-bit half to be tested, which Debian's wine64 alone lacks.
Target amd64-unicode
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user
; A file that cannot be written (a running copy holds it) stops the setup instead of being
; skipped: half an update would not start.
AllowSkipFiles off

!define WT_NAME "Wiretach 2"
!define WT_EXE "wiretach2.exe"
!define WT_PUBLISHER "The Wiretach 2 developers"
!define WT_UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\io.github.wiretach.wiretach2"
; The program writes this value when "Start Wiretach when I log in" is ticked.
!define WT_RUN_KEY "Software\Microsoft\Windows\CurrentVersion\Run"
!define WT_RUN_VALUE "Wiretach2"
!define WT_SHORTCUT "$SMPROGRAMS\Wiretach 2.lnk"
; Where the program keeps its settings (Wiretach2.ini) and its usage history (usage.sqlite).
!define WT_SETTINGS_DIR "$LOCALAPPDATA\Wiretach2"
!define WT_HISTORY_DIR "$APPDATA\Wiretach2"

Name "${WT_NAME}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Wiretach2"
InstallDirRegKey HKCU "${WT_UNINSTALL_KEY}" "InstallLocation"
BrandingText "${WT_NAME} ${VERSION}"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=0 "ProductName" "${WT_NAME}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "FileDescription" "${WT_NAME} Setup"
VIAddVersionKey /LANG=0 "CompanyName" "${WT_PUBLISHER}"
VIAddVersionKey /LANG=0 "LegalCopyright" "${WT_PUBLISHER}"

!include "MUI2.nsh"
!include "LogicLib.nsh"
!include "FileFunc.nsh"
!include "nsDialogs.nsh"

!ifdef ICON
  !define MUI_ICON "${ICON}"
  !define MUI_UNICON "${ICON}"
!endif
!define MUI_ABORTWARNING
!define MUI_UNABORTWARNING

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\${WT_EXE}"
!insertmacro MUI_PAGE_FINISH

!insertmacro MUI_UNPAGE_CONFIRM
UninstPage custom un.DataPageShow un.DataPageLeave
!insertmacro MUI_UNPAGE_INSTFILES

; The languages the program itself speaks; the first is the default for all others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "SimpChinese"

Var WtSettingsDir
Var WtHistoryDir
Var WtRemoveData
Var WtRemoveDataBox
Var WtLeftFiles

LangString WtRunning ${LANG_ENGLISH} "${WT_NAME} is running. Exit it (the tray icon's menu: Exit), then click Retry."
LangString WtRunning ${LANG_GERMAN} "${WT_NAME} läuft noch. Beenden Sie es (Menü des Symbols im Infobereich: Beenden) und klicken Sie dann auf Wiederholen."
LangString WtRunning ${LANG_FRENCH} "${WT_NAME} est en cours d’exécution. Quittez-le (menu de l’icône de la zone de notification : Quitter), puis cliquez sur Réessayer."
LangString WtRunning ${LANG_SPANISH} "${WT_NAME} se está ejecutando. Ciérrelo (menú del icono del área de notificación: Salir) y pulse Reintentar."
LangString WtRunning ${LANG_SIMPCHINESE} "${WT_NAME} 正在运行。请退出它（通知区域图标菜单：退出），然后单击“重试”。"

LangString WtInUse ${LANG_ENGLISH} "${WT_NAME} is still running; this file cannot be replaced:"
LangString WtInUse ${LANG_GERMAN} "${WT_NAME} läuft noch; diese Datei kann nicht ersetzt werden:"
LangString WtInUse ${LANG_FRENCH} "${WT_NAME} est toujours en cours d’exécution ; ce fichier ne peut pas être remplacé :"
LangString WtInUse ${LANG_SPANISH} "${WT_NAME} sigue ejecutándose; no se puede reemplazar este archivo:"
LangString WtInUse ${LANG_SIMPCHINESE} "${WT_NAME} 仍在运行；无法替换此文件："

LangString WtLeft ${LANG_ENGLISH} "These files could not be removed:"
LangString WtLeft ${LANG_GERMAN} "Diese Dateien konnten nicht entfernt werden:"
LangString WtLeft ${LANG_FRENCH} "Ces fichiers n’ont pas pu être supprimés :"
LangString WtLeft ${LANG_SPANISH} "No se pudieron eliminar estos archivos:"
LangString WtLeft ${LANG_SIMPCHINESE} "无法删除以下文件："

LangString WtDataTitle ${LANG_ENGLISH} "Settings and usage history"
LangString WtDataTitle ${LANG_GERMAN} "Einstellungen und Nutzungsverlauf"
LangString WtDataTitle ${LANG_FRENCH} "Paramètres et historique d’utilisation"
LangString WtDataTitle ${LANG_SPANISH} "Configuración e historial de uso"
LangString WtDataTitle ${LANG_SIMPCHINESE} "设置和使用记录"

LangString WtDataSubtitle ${LANG_ENGLISH} "Choose whether to keep them."
LangString WtDataSubtitle ${LANG_GERMAN} "Wählen Sie, ob sie erhalten bleiben."
LangString WtDataSubtitle ${LANG_FRENCH} "Choisissez de les conserver ou non."
LangString WtDataSubtitle ${LANG_SPANISH} "Elija si desea conservarlos."
LangString WtDataSubtitle ${LANG_SIMPCHINESE} "选择是否保留它们。"

LangString WtDataText ${LANG_ENGLISH} "Your settings ($WtSettingsDir) and your usage history ($WtHistoryDir) are kept, so that ${WT_NAME} finds them again when it is installed again."
LangString WtDataText ${LANG_GERMAN} "Ihre Einstellungen ($WtSettingsDir) und Ihr Nutzungsverlauf ($WtHistoryDir) bleiben erhalten, damit ${WT_NAME} sie nach einer erneuten Installation wiederfindet."
LangString WtDataText ${LANG_FRENCH} "Vos paramètres ($WtSettingsDir) et votre historique d’utilisation ($WtHistoryDir) sont conservés, afin que ${WT_NAME} les retrouve s’il est réinstallé."
LangString WtDataText ${LANG_SPANISH} "Su configuración ($WtSettingsDir) y su historial de uso ($WtHistoryDir) se conservan, para que ${WT_NAME} los encuentre de nuevo si se vuelve a instalar."
LangString WtDataText ${LANG_SIMPCHINESE} "您的设置（$WtSettingsDir）和使用记录（$WtHistoryDir）将被保留，以便重新安装 ${WT_NAME} 后仍可使用。"

LangString WtRemoveData ${LANG_ENGLISH} "Also remove my settings and usage history"
LangString WtRemoveData ${LANG_GERMAN} "Auch meine Einstellungen und den Nutzungsverlauf entfernen"
LangString WtRemoveData ${LANG_FRENCH} "Supprimer aussi mes paramètres et l’historique d’utilisation"
LangString WtRemoveData ${LANG_SPANISH} "Eliminar también mi configuración y el historial de uso"
LangString WtRemoveData ${LANG_SIMPCHINESE} "同时删除我的设置和使用记录"

; Windows refuses to open a running program's file for writing: that tells whether the program
; is running from this folder, which no window search can for a tray program. Asks until it is
; closed; silently it waits ten seconds, then gives up and names the file.
!macro WT_WAIT_UNTIL_CLOSED UN
Function ${UN}WaitUntilClosed
  StrCpy $R1 0
  ${Do}
    ${IfNot} ${FileExists} "$INSTDIR\${WT_EXE}"
      Return
    ${EndIf}
    ClearErrors
    FileOpen $R0 "$INSTDIR\${WT_EXE}" a
    ${IfNot} ${Errors}
      FileClose $R0
      Return
    ${EndIf}
    ${If} ${Silent}
      IntOp $R1 $R1 + 1
      ${If} $R1 > 10
        ${ExitDo}
      ${EndIf}
      Sleep 1000
    ${Else}
      MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(WtRunning)" IDRETRY retry
      ${ExitDo}
      retry:
    ${EndIf}
  ${Loop}
  DetailPrint "$(WtInUse) $INSTDIR\${WT_EXE}"
  SetErrorLevel 2
  Abort "$(WtInUse) $INSTDIR\${WT_EXE}"
FunctionEnd
!macroend
!insertmacro WT_WAIT_UNTIL_CLOSED ""
!insertmacro WT_WAIT_UNTIL_CLOSED "un."

Section
  Call WaitUntilClosed
  !insertmacro WT_INSTALL_FILES
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  CreateShortcut "${WT_SHORTCUT}" "$INSTDIR\${WT_EXE}"

  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "DisplayName" "${WT_NAME}"
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "Publisher" "${WT_PUBLISHER}"
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\${WT_EXE}"
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKCU "${WT_UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKCU "${WT_UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${WT_UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKCU "${WT_UNINSTALL_KEY}" "EstimatedSize" ${WT_INSTALLED_KB}
SectionEnd

Function un.onInit
  StrCpy $WtSettingsDir "${WT_SETTINGS_DIR}"
  StrCpy $WtHistoryDir "${WT_HISTORY_DIR}"
  StrCpy $WtRemoveData ${BST_UNCHECKED}
  ${un.GetParameters} $R0
  ClearErrors
  ${un.GetOptions} $R0 "/REMOVEDATA" $R1
  ${IfNot} ${Errors}
    StrCpy $WtRemoveData ${BST_CHECKED}
  ${EndIf}
FunctionEnd

Function un.DataPageShow
  !insertmacro MUI_HEADER_TEXT "$(WtDataTitle)" "$(WtDataSubtitle)"
  nsDialogs::Create 1018
  Pop $R0
  ${If} $R0 == error
    Abort
  ${EndIf}
  ${NSD_CreateLabel} 0 0 100% 40u "$(WtDataText)"
  Pop $R0
  ${NSD_CreateCheckbox} 0 48u 100% 12u "$(WtRemoveData)"
  Pop $WtRemoveDataBox
  ${NSD_SetState} $WtRemoveDataBox $WtRemoveData
  nsDialogs::Show
FunctionEnd

Function un.DataPageLeave
  ${NSD_GetState} $WtRemoveDataBox $WtRemoveData
FunctionEnd

; Used by WT_REMOVE_FILES, which nsis-files.sh writes from the staged files.
!macro WT_REMOVE_FILE NAME
  Delete "$INSTDIR\${NAME}"
  ${If} ${FileExists} "$INSTDIR\${NAME}"
    StrCpy $WtLeftFiles "$WtLeftFiles$\r$\n$INSTDIR\${NAME}"
  ${EndIf}
!macroend
!macro WT_REMOVE_DIR NAME
  RMDir "$INSTDIR\${NAME}"
!macroend

Section "Uninstall"
  Call un.WaitUntilClosed
  StrCpy $WtLeftFiles ""
  !insertmacro WT_REMOVE_FILES
  ; Fails while it runs from here (_?=): whoever started it that way removes it.
  Delete "$INSTDIR\Uninstall.exe"
  ; Not /r: a folder chosen at install may hold other things.
  RMDir "$INSTDIR"

  Delete "${WT_SHORTCUT}"
  DeleteRegValue HKCU "${WT_RUN_KEY}" "${WT_RUN_VALUE}"
  DeleteRegKey HKCU "${WT_UNINSTALL_KEY}"

  ${If} $WtRemoveData == ${BST_CHECKED}
    ; Only the files the program writes; a folder that holds anything else stays.
    Delete "$WtSettingsDir\Wiretach2.ini"
    Delete "$WtSettingsDir\Wiretach2.ini.lock"
    RMDir "$WtSettingsDir"
    Delete "$WtHistoryDir\usage.sqlite"
    Delete "$WtHistoryDir\usage.sqlite-wal"
    Delete "$WtHistoryDir\usage.sqlite-shm"
    Delete "$WtHistoryDir\usage.sqlite-journal"
    Delete "$WtHistoryDir\usage.sqlite.corrupt-*"
    RMDir "$WtHistoryDir"
  ${EndIf}

  ${If} $WtLeftFiles != ""
    DetailPrint "$(WtLeft)$WtLeftFiles"
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(WtLeft)$WtLeftFiles" /SD IDOK
    SetErrorLevel 2
  ${EndIf}
SectionEnd

# The Windows program as the zip and the setup carry it (the windows_package target stages it),
# under wine on a headless desktop inside network namespaces of its own; winpull is a Windows
# program that downloads, for the Applications.
add_test(NAME e2e_wine
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-wine-e2e.sh ${WT_STAGE} ${CMAKE_BINARY_DIR}/artifacts
        $<TARGET_FILE:winpull>)
set_tests_properties(e2e_wine PROPERTIES
    LABELS "e2e;wine" SKIP_RETURN_CODE 77 TIMEOUT 900 RUN_SERIAL TRUE
    ENVIRONMENT "WT_WINSTYLE=$<TARGET_FILE:winstyle>;WT_WINFULLSCREEN=$<TARGET_FILE:winfullscreen>")
# The notification area ends and starts again while the program runs: the icon comes back with
# its menu (the tray is the test's wintray; wine sends no "TaskbarCreated").
add_test(NAME e2e_wine_tray_restart
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/run-wine-tray-restart.sh ${WT_STAGE}
        ${CMAKE_BINARY_DIR}/artifacts $<TARGET_FILE:wintray>)
set_tests_properties(e2e_wine_tray_restart PROPERTIES
    LABELS "e2e;wine" TIMEOUT 900 RUN_SERIAL TRUE)

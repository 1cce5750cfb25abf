# End-to-end tests: they run the real executables. Each block passes the executable paths it needs.

# larkspur-cli resave: a channel file through the command line and back, and the refusals.
larkspur_add_tests(NAME cli_resave_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_resave_test.cpp
                   LIBS GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_resave_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>")
add_dependencies(cli_resave_tests larkspur-cli)

# larkspur-cli print: the print-out of a channel file as text pages, and the refusals.
larkspur_add_tests(NAME cli_print_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_print_test.cpp
                   LIBS larkspur_model GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_print_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>")
add_dependencies(cli_print_tests larkspur-cli)

# larkspur-sim spoken to over its pseudo-terminal through the serial port: an exchange with
# load, save, link and transcript, and the fault options.
larkspur_add_tests(NAME sim_pty_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/sim_pty_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS larkspur_link LABELS e2e TSAN)
target_compile_definitions(sim_pty_tests PRIVATE LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(sim_pty_tests larkspur-sim)

# Two processes exchanging a channel through the X clipboard (under their own Xvfb display).
add_executable(clipboard_peer ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clipboard_peer.cpp)
target_link_libraries(clipboard_peer PRIVATE larkspur_ui)
larkspur_add_tests(NAME clipboard_exchange_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/clipboard_exchange_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS Qt6::Core LABELS e2e)
target_compile_definitions(clipboard_exchange_tests PRIVATE CLIPBOARD_PEER="$<TARGET_FILE:clipboard_peer>")
add_dependencies(clipboard_exchange_tests clipboard_peer)

# larkspur-cli print --pdf: the printer's pages in a PDF file, read back with pdftotext.
larkspur_add_tests(NAME cli_print_pdf_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_print_pdf_test.cpp
                   LIBS larkspur_model Qt6::Core GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_print_pdf_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>")
add_dependencies(cli_print_pdf_tests larkspur-cli)

# larkspur-cli read and write against larkspur-sim over its pseudo-terminal (the programs run their
# receive threads, so the ThreadSanitizer build runs them too).
larkspur_add_tests(NAME cli_transfer_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_transfer_test.cpp
                   LIBS larkspur_model GTest::gtest_main LABELS e2e TSAN)
target_compile_definitions(cli_transfer_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                      LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(cli_transfer_tests larkspur-cli larkspur-sim)

# larkspur-cli write --verify against larkspur-sim, which can drop the writes to one channel.
larkspur_add_tests(NAME cli_verify_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_verify_test.cpp
                   LIBS GTest::gtest_main LABELS e2e TSAN)
target_compile_definitions(cli_verify_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                    LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(cli_verify_tests larkspur-cli larkspur-sim)

# The window program on its own Xvfb display: settings already stored, a channel file with blanks in
# its path on the command line; the main window's caption, a clean end through the close box, a
# channel edited with the mouse and keyboard (played through XTEST) saved to the file, and a read from a
# simulated radio that falls silent part-way leaving the opened file's document as it was.
find_package(X11 REQUIRED)
larkspur_add_tests(NAME desktop_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/desktop_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS Qt6::Core X11::xcb X11::xcb_xtest LABELS e2e)
target_compile_definitions(desktop_tests PRIVATE LARKSPUR_GUI="$<TARGET_FILE:larkspur>"
                                                 LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(desktop_tests larkspur larkspur-sim)

# larkspur-cli csv-export and csv-import: the demo file and the fixtures out as lists and back byte for
# byte, refused rows with their lines and exit codes, file faults that write nothing.
larkspur_add_tests(NAME cli_csv_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_csv_test.cpp
                   LIBS GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_csv_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                 LARKSPUR_DEMO_FILE="${CMAKE_SOURCE_DIR}/data/demo.lkp")
add_dependencies(cli_csv_tests larkspur-cli)

# --version of the three programs.
larkspur_add_tests(NAME version_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/version_test.cpp
                   LIBS larkspur_model GTest::gtest_main LABELS e2e)
target_compile_definitions(version_tests PRIVATE LARKSPUR_GUI="$<TARGET_FILE:larkspur>"
                                                 LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                 LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(version_tests larkspur larkspur-cli larkspur-sim)

# The window program on the accessibility bus (a private session bus with at-spi2-core's bus on it),
# read through the AT-SPI client library as a screen reader reads it, and driven from the keyboard.
find_package(PkgConfig REQUIRED)
pkg_check_modules(ATSPI REQUIRED IMPORTED_TARGET atspi-2 gobject-2.0)

# scripts/run --demo's set-up: larkspur-sim with data/demo.lkp behind COM1; read, change, write back.
larkspur_add_tests(NAME demo_radio_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/demo_radio_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS Qt6::Core X11::xcb X11::xcb_xtest PkgConfig::ATSPI LABELS e2e)
target_compile_definitions(demo_radio_tests PRIVATE LARKSPUR_GUI="$<TARGET_FILE:larkspur>"
                                                    LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>"
                                                    LARKSPUR_DEMO_FILE="${CMAKE_SOURCE_DIR}/data/demo.lkp")
add_dependencies(demo_radio_tests larkspur larkspur-sim)

# Every window's controls named on the accessibility bus, the focus kept on reachable controls and
# brought back after each window, and a channel and a menu value changed and saved by keys alone.
larkspur_add_tests(NAME accessibility_bus_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/accessibility_bus_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS Qt6::Core X11::xcb X11::xcb_xtest PkgConfig::ATSPI LABELS e2e)
target_compile_definitions(accessibility_bus_tests PRIVATE LARKSPUR_GUI="$<TARGET_FILE:larkspur>")
add_dependencies(accessibility_bus_tests larkspur)

# larkspur-cli diff: the differences between two channel files, one line each, and the exit codes.
larkspur_add_tests(NAME cli_diff_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_diff_test.cpp
                   LIBS GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_diff_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>")
add_dependencies(cli_diff_tests larkspur-cli)

# larkspur-cli's backups of the radio against larkspur-sim: the backup of each read and their list,
# the backup before a write, and a write the radio hangs up on, finished with --from.
larkspur_add_tests(NAME cli_backups_tests SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/cli_backups_test.cpp
                   LIBS larkspur_model GTest::gtest_main LABELS e2e)
target_compile_definitions(cli_backups_tests PRIVATE LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                     LARKSPUR_SIM="$<TARGET_FILE:larkspur-sim>")
add_dependencies(cli_backups_tests larkspur-cli larkspur-sim)

# Two running copies of the window program on their own Xvfb display: channels copied in one are
# pasted and saved in the other; the copy's plain text is the channel list's CSV rows.
larkspur_add_tests(NAME copies_clipboard_tests
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/e2e/copies_clipboard_test.cpp
                           ${CMAKE_CURRENT_SOURCE_DIR}/support/qt_core_test_main.cpp
                   LIBS Qt6::Core X11::xcb X11::xcb_xtest LABELS e2e)
target_compile_definitions(copies_clipboard_tests PRIVATE LARKSPUR_GUI="$<TARGET_FILE:larkspur>"
                                                          LARKSPUR_CLI="$<TARGET_FILE:larkspur-cli>"
                                                          CLIPBOARD_PEER="$<TARGET_FILE:clipboard_peer>")
add_dependencies(copies_clipboard_tests larkspur larkspur-cli clipboard_peer)

# The real program end to end under Xvfb with openbox, TZ and a faketime start
# moment (endtoend_timebox.sh starts and stops them). Its screenshot,
# endtoend_timebox.png, is left in this build folder. Runs alone: the title
# must follow within two seconds.
add_test(NAME mainwindow_endtoend_timebox
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/endtoend_timebox.sh $<TARGET_FILE:varnelo> ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(mainwindow_endtoend_timebox PROPERTIES
  TIMEOUT 180 RUN_SERIAL TRUE
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# End to end: both halves of the host's repeated hour (America/Chicago,
# 1 November 2026) show London at the right time (endtoend_repeatedhour.sh).
add_test(NAME mainwindow_endtoend_repeatedhour
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/endtoend_repeatedhour.sh $<TARGET_FILE:varnelo>)
set_tests_properties(mainwindow_endtoend_repeatedhour PROPERTIES
  TIMEOUT 240 RUN_SERIAL TRUE
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# End to end: a TERM saves the settings as File > Exit does, and a second
# start shows the running window and ends (e2e_termsignal.sh).
add_test(NAME mainwindow_e2e_termsignal
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_termsignal.sh $<TARGET_FILE:varnelo>)
set_tests_properties(mainwindow_e2e_termsignal PROPERTIES
  TIMEOUT 180 RUN_SERIAL TRUE
  ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")

# End to end: the status icon as a panel sees it, on a private session bus
# with the test's own StatusNotifierWatcher, and once without any
# (e2e_panelicon.sh).
foreach(panel watcher nowatcher)
  add_test(NAME mainwindow_e2e_panelicon_${panel}
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/e2e_panelicon.sh $<TARGET_FILE:varnelo> ${panel})
  set_tests_properties(mainwindow_e2e_panelicon_${panel} PROPERTIES
    TIMEOUT 120 RUN_SERIAL TRUE
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
endforeach()

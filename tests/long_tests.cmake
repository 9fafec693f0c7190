# The tests that run longest, each with a rough cost (seconds in the sanitizer
# build on two cores; only their order counts). CTest running tests side by
# side starts them in the order of their COST, and in a fresh build folder it
# has no timings of earlier runs to go by: without these a long test may
# start last and run alone while the other cores idle. Once CTest has timed a
# run, its own figures take over.
#
# Read twice in each test folder: by CMake, for the tests it registers
# itself (whole test programs, scripts), and by CTest as it starts, after the
# test lists of that folder have registered their cases. A name a build does
# not register (a case of a program run whole, a test of the other build) is
# passed over.
set(vornik_long_tests
  # Cases, in both builds.
  ReportProgramTest.AModelNumberOutsideItsRangeEndsAtOnceWithTheField 75
  Parts/SavedStatesSweep.EveryItemOfEveryListIsSavedAndOpenedAgain/PerforatedBeamsAndTubes 70
  Parts/SavedStatesSweep.EveryItemOfEveryListIsSavedAndOpenedAgain/ListsAfterTheSectionKind 63
  SavedStatesTest.EveryListWithItemsIsReachedInSomeState 45
  Parts/SavedStatesSweep.EveryItemOfEveryListIsSavedAndOpenedAgain/ComposedBeams 39
  Parts/SavedStatesSweep.EveryItemOfEveryListIsSavedAndOpenedAgain/ListsBeforeTheSectionKind 34
  EngineInvariants.ASweepOfOneInputStepsOnlyAtTheEnginesPartitions 27
  ReportProgramTest.StoredValuesOutsideTheirListsAndRangesEndWithTheField 21
  Parts/SavedStatesSweep.EveryItemOfEveryListIsSavedAndOpenedAgain/RolledAndWeldedBeams 19
  WeldedDesignStep.AHeavierLoadGetsNoLighterSection 16
  WeldedDesignStep.EveryDesignIsWithinFivePercentOfTheLightestSectionOfTheGrid 13
  ReportProgramTest.WhatCannotBeReportedEndsWithItsCause 11
  ProjectFileTest.NewAndOpenFollowTheOutcomeOfTheirSave 8
  LayoutTest.EveryPageShowsWholeWithoutScrollingSideways 6
  # A case of test_report, which the sanitizer build runs whole.
  TracedReportTest.EveryFormulaLineGivesTheFactorBesideIt 20
  # Run whole in the sanitizer build.
  test_report 25
  test_checks 15
  test_loads_ui 9
  # LibreOffice's reading of whole reports.
  report_libreoffice 35)

function(vornik_set_long_test_costs)
  list(LENGTH vornik_long_tests length)
  math(EXPR last "${length} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET vornik_long_tests ${i} name)
    list(GET vornik_long_tests ${j} cost)
    if(DEFINED CMAKE_PROJECT_NAME)
      # CMake: only the tests of this folder, and set_tests_properties stops
      # at an unknown name.
      if(TEST "${name}")
        set_tests_properties("${name}" PROPERTIES COST ${cost})
      endif()
    else()
      # CTest: an unknown name is passed over.
      set_tests_properties("${name}" PROPERTIES COST ${cost})
    endif()
  endforeach()
endfunction()
vornik_set_long_test_costs()

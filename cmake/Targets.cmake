# One way to declare each kind of target. A target takes the sources of its folder and the folders below, except
# ui/, which is a target of its own so that the rest never links Qt Widgets.

include(GoogleTest)

# The build tree is laid out like an installation: programs find their data at ../share/quorlin.
set(QUORLIN_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(QUORLIN_SHARE_DIR ${PROJECT_BINARY_DIR}/share/quorlin)
install(DIRECTORY ${QUORLIN_SHARE_DIR} DESTINATION share)

add_custom_target(shipped_data ALL)
add_custom_target(programs DEPENDS shipped_data)

function(quorlin_add_if_present folder)
    file(GLOB present CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(present)
        add_subdirectory(${folder})
    endif()
endfunction()

function(quorlin_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp *.h)
    list(FILTER sources EXCLUDE REGEX "^(ui|fuzz|tools)/|^Main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# quorlin_library(name [WIDGETS] [LINKS public...] [PRIVATE_LINKS private...])
function(quorlin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "" "LINKS;PRIVATE_LINKS")
    quorlin_folder_sources(sources)
    add_library(${name} STATIC ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ON AUTOGEN_ORIGIN_DEPENDS OFF OPTIMIZE_DEPENDENCIES ON)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC Qt6::Core ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
    if(arg_WIDGETS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        target_precompile_headers(${name} REUSE_FROM pch_widgets)
    else()
        target_precompile_headers(${name} REUSE_FROM pch_core)
    endif()
endfunction()

# quorlin_program(name LINKS ...): one of the suite's programs, from the folder's Main.cpp. It is installed with
# the desktop entry and the icon of its name.
function(quorlin_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name} Main.cpp)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${QUORLIN_BIN_DIR})
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} REUSE_FROM pch_widgets)
    add_dependencies(programs ${name})
    install(TARGETS ${name} DESTINATION bin)
    install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/${name}.desktop DESTINATION share/applications)
    install(FILES ${PROJECT_SOURCE_DIR}/data/icons/${name}.svg DESTINATION share/icons/hicolor/scalable/apps)
endfunction()

# quorlin_tests(name [WIDGETS] [TIMEOUT seconds] LINKS ...): a GoogleTest program. Only with WIDGETS may it open
# windows. Each test is stopped after 300 seconds unless TIMEOUT says otherwise.
function(quorlin_tests name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "WIDGETS" "TIMEOUT" "LINKS")
    if(NOT arg_TIMEOUT)
        set(arg_TIMEOUT 300)
    endif()
    quorlin_folder_sources(sources)
    add_executable(${name} ${sources})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test-bin)
    target_link_libraries(${name} PRIVATE ${arg_LINKS} $<IF:$<BOOL:${arg_WIDGETS}>,test_main_widgets,test_main>)
    target_precompile_headers(${name} REUSE_FROM pch_tests)
    add_dependencies(${name} shipped_data)
    # Under the sanitizers, the leak check passes over what outside libraries leak, and does not follow the thread-local
    # blocks of loaded libraries: it guesses their bounds wrongly on this glibc and crashes.
    set(leak_check suppressions=${PROJECT_SOURCE_DIR}/tests/support/LeakSuppressions.txt:intercept_tls_get_addr=0)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES PROPERTIES TIMEOUT ${arg_TIMEOUT}
        ENVIRONMENT LSAN_OPTIONS=${leak_check})
endfunction()

# quorlin_benchmark(name LINKS ...): bench/<name>Bench.cpp, for scripts/bench.
function(quorlin_benchmark name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LINKS")
    add_executable(${name}Bench ${name}Bench.cpp)
    target_link_libraries(${name}Bench PRIVATE bench_support ${arg_LINKS})
    target_precompile_headers(${name}Bench REUSE_FROM pch_core)
    add_dependencies(${name}Bench shipped_data)
endfunction()

# quorlin_ship(name file...): makes generated files below QUORLIN_SHARE_DIR part of what the programs need.
function(quorlin_ship name)
    add_custom_target(${name} DEPENDS ${ARGN})
    add_dependencies(shipped_data ${name})
endfunction()

# quorlin_ship_folder(folder): ships a folder of data/ as it is.
function(quorlin_ship_folder folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*)
    foreach(file IN LISTS files)
        configure_file(${file} ${QUORLIN_SHARE_DIR}/${file} COPYONLY)
    endforeach()
endfunction()

# Language level, warnings, and what keeps rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# -fPIC everywhere lets libraries and programs share the precompiled headers.
add_compile_options(-fPIC -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
add_compile_definitions(_FILE_OFFSET_BITS=64 QT_DISABLE_DEPRECATED_BEFORE=0x060400 QT_NO_FOREACH)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options($<$<CXX_COMPILER_ID:GNU>:-fpch-preprocess>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# Three precompiled headers serve every target: pch_core, pch_widgets and pch_tests.
function(quorlin_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;LINKS")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${arg_LINKS})
    target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

set(core_headers <algorithm> <array> <functional> <map> <memory> <optional> <span> <vector>
    <QCoreApplication> <QDateTime> <QDir> <QFile> <QFileInfo> <QHash> <QMap> <QObject> <QRegularExpression> <QSet>
    <QStringList> <QVariant>)
set(widget_headers <QAction> <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit>
    <QMenu> <QPushButton> <QTreeView> <QKeyEvent>)
quorlin_precompiled_header(pch_core HEADERS ${core_headers} LINKS Qt6::Core)
quorlin_precompiled_header(pch_widgets HEADERS ${core_headers} ${widget_headers} LINKS Qt6::Widgets)
quorlin_precompiled_header(pch_tests HEADERS ${core_headers} <gmock/gmock.h> <gtest/gtest.h>
                           LINKS Qt6::Core GTest::gmock)

# The shapes of target that the tree is made of.

# Qt's headers are compiled once, for all our libraries.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE Qt6::Gui Qt6::Network Qt6::Multimedia)
set(precompiled_headers <QHash> <QImage> <QJsonArray> <QJsonObject> <QLoggingCategory> <QMap> <QObject>
    <QPointer> <QRandomGenerator> <QSet> <QString> <QVariant> <algorithm> <coroutine> <functional> <list> <map>
    <memory> <optional> <span> <vector>)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})

function(cogtrain_precompiled target)
    target_precompile_headers(${target} REUSE_FROM precompiled)
    target_link_libraries(${target} PRIVATE Qt6::Gui Qt6::Network Qt6::Multimedia)
endfunction()

# tone-chain -> toneChain
function(cogtrain_camel_case name out)
    while(name MATCHES "^([^-]*)-(.)(.*)$")
        string(TOUPPER ${CMAKE_MATCH_2} initial)
        set(name ${CMAKE_MATCH_1}${initial}${CMAKE_MATCH_3})
    endwhile()
    set(${out} ${name} PARENT_SCOPE)
endfunction()

# Makes the clips of a speech script in a folder of the build, before `target` is done.
function(cogtrain_clips target script folder)
    set(maker ${CMAKE_SOURCE_DIR}/tools/make-clips)
    add_custom_command(OUTPUT ${folder}/.made
        COMMAND Python3::Interpreter ${maker} ${script} ${folder}
        DEPENDS ${script} ${maker} COMMENT "Making the clips of ${script}" VERBATIM)
    target_sources(${target} PRIVATE ${folder}/.made)
endfunction()

# A library of all that lies in a folder: its code, its QML and drawings under their paths in the tree, and the
# clips of its speech.txt in clips/<name>/.
function(cogtrain_folder name folder)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    file(GLOB_RECURSE material CONFIGURE_DEPENDS ${folder}/*.qml ${folder}/*.svg)
    file(GLOB script CONFIGURE_DEPENDS ${folder}/speech.txt)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
    cogtrain_precompiled(${name})
    if(material)
        string(MAKE_C_IDENTIFIER ${name}_material resource)
        qt_add_resources(${name} ${resource} PREFIX / BASE ${CMAKE_SOURCE_DIR} FILES ${material})
    endif()
    if(script)
        cogtrain_clips(${name} ${script} ${CMAKE_BINARY_DIR}/clips/${name})
    endif()
endfunction()

function(cogtrain_library name)
    cogtrain_folder(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
endfunction()

# A game links the cycle and what its family shares, never another game.
function(cogtrain_game folder)
    cmake_path(GET folder FILENAME name)
    set(family cycle)
    if(folder MATCHES "^games/number/")
        set(family number-common)
    elseif(folder MATCHES "^activities/")
        set(family activities-common)
    endif()
    cogtrain_folder(${name} ${CMAKE_SOURCE_DIR}/${folder} ${family})
endfunction()

# A release build is compiled and linked as Debian builds its packages: with the flags of
# dpkg-buildflags, every hardening feature on (fortified functions, stack protector,
# read-only relocations bound at start, PIE). Older dpkg versions leave out stack clash
# protection and control-flow protection; they are added where the compiler has them.
# Elsewhere (no dpkg-buildflags, such as on Windows) the compiler's own release flags stay.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(vandrel_use_distribution_flags)
    find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
    if(NOT DPKG_BUILDFLAGS_EXECUTABLE)
        message(STATUS "dpkg-buildflags not found: the compiler's own release flags are used")
        return()
    endif()
    foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${variable}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE ${variable}
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "have${flag}" have_flag)
        if(NOT CXXFLAGS MATCHES "${flag}")
            check_cxx_compiler_flag(${flag} ${have_flag})
            if(${have_flag})
                string(APPEND CXXFLAGS " ${flag}")
            endif()
        endif()
    endforeach()
    # The distribution's optimisation level replaces CMake's -O3; assertions stay off.
    set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${CPPFLAGS} ${CXXFLAGS}" PARENT_SCOPE)
    set(CMAKE_EXE_LINKER_FLAGS "${CMAKE_EXE_LINKER_FLAGS} ${LDFLAGS}" PARENT_SCOPE)
    foreach(type RELEASE RELWITHDEBINFO MINSIZEREL)
        set(CMAKE_CXX_FLAGS_${type} "-DNDEBUG" PARENT_SCOPE)
    endforeach()
    check_pie_supported()
    set(CMAKE_POSITION_INDEPENDENT_CODE ON PARENT_SCOPE)
    message(STATUS "Distribution flags: ${CPPFLAGS} ${CXXFLAGS} ${LDFLAGS}")
endfunction()

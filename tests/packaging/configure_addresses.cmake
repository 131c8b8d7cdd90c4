# cmake -DSOURCE_DIR=... -DBINARY_DIR=... -P configure_addresses.cmake
# One build folder, configured again for each case, as a packager who reads the first
# message and sets the addresses would do.
file(REMOVE_RECURSE ${BINARY_DIR})

function(configure expect_success)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${BINARY_DIR} -DCMAKE_BUILD_TYPE=Release
            -DBUILD_TESTING=OFF ${ARGN}
        RESULT_VARIABLE result
        OUTPUT_VARIABLE output
        ERROR_VARIABLE output)
    if(expect_success AND NOT result EQUAL 0)
        message(FATAL_ERROR "configure with ${ARGN} failed:\n${output}")
    elseif(NOT expect_success AND result EQUAL 0)
        message(FATAL_ERROR "configure with ${ARGN} passed, but should have stopped:\n${output}")
    endif()
    set(output "${output}" PARENT_SCOPE)
endfunction()

# The defaults are examples: the configure stops and names what to set and how to allow them.
configure(FALSE)
foreach(named VANDREL_SITE_URL=https://vandrel.example VANDREL_DONATE_URL=https://donate.example
        VANDREL_PACKAGE_MAINTAINER VANDREL_ALLOW_EXAMPLE_ADDRESSES=ON)
    string(FIND "${output}" "${named}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the message does not name ${named}:\n${output}")
    endif()
endforeach()

# A packager's own addresses pass, and the AppStream file points at the configured site.
set(site https://play.vandrel-test.org)
configure(TRUE -DVANDREL_SITE_URL=${site} -DVANDREL_DONATE_URL=https://donate.vandrel-test.org
    "-DVANDREL_PACKAGE_MAINTAINER=Packager <packager@vandrel-test.org>")
file(GLOB metainfo ${BINARY_DIR}/packaging/*.metainfo.xml)
file(READ ${metainfo} appstream)
string(REGEX MATCHALL "<(url|image)[^>]*>[^<]*" addresses "${appstream}")
list(LENGTH addresses count)
if(count LESS 3)
    message(FATAL_ERROR "expected a homepage and two screenshots in ${metainfo}")
endif()
foreach(address ${addresses})
    if(NOT address MATCHES ">${site}(/|$)")
        message(FATAL_ERROR "AppStream address not on the configured site: ${address}")
    endif()
endforeach()

# Back to the examples, allowed explicitly: a build that is not shipped.
configure(TRUE -DVANDREL_SITE_URL=https://vandrel.example -DVANDREL_DONATE_URL=https://donate.example
    "-DVANDREL_PACKAGE_MAINTAINER=Vandrel launcher developers <launcher@vandrel.example>"
    -DVANDREL_ALLOW_EXAMPLE_ADDRESSES=ON)
file(REMOVE_RECURSE ${BINARY_DIR})

# The defaults of the service's own addresses are examples (".example" hosts). A release
# build made with them would ship a launcher that logs in nowhere, so its configure stops
# and names the variables to set, unless the build says it is not shipped (tests, demos,
# the simulator, the package check).
option(VANDREL_ALLOW_EXAMPLE_ADDRESSES
    "Let a release build keep example addresses (for builds that are not shipped)" OFF)

function(vandrel_refuse_example_addresses)
    if(VANDREL_ALLOW_EXAMPLE_ADDRESSES OR NOT CMAKE_BUILD_TYPE IN_LIST VANDREL_RELEASE_BUILD_TYPES)
        return()
    endif()
    set(examples "")
    foreach(variable ${ARGN})
        if("${${variable}}" MATCHES "[.@]example(\\.(com|net|org))?([:/>]|$)")
            string(APPEND examples "\n  ${variable}=${${variable}}")
        endif()
    endforeach()
    if(examples)
        message(FATAL_ERROR
            "A release build needs the service's own addresses; these are examples:${examples}\n"
            "Set them with -D<variable>=<value> (for example -DVANDREL_SITE_URL=https://...), "
            "or configure with -DVANDREL_ALLOW_EXAMPLE_ADDRESSES=ON for a build that is not shipped.")
    endif()
endfunction()

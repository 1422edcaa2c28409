# Debian's build flags: with BRINDLOW_DEBIAN_BUILD_FLAGS, the build takes the flags that
# dpkg-buildflags gives a Debian package with all hardening on (fortified functions, the stack
# protector, read-only relocations bound at start), since the package is made from it. They go
# before the build type's own, whose optimisation level wins. A sanitizer or fuzzing build keeps
# its own flags.
option(BRINDLOW_DEBIAN_BUILD_FLAGS "Build with the flags of dpkg-buildflags, hardening included" OFF)

set(BRINDLOW_HARDENED OFF)
if(BRINDLOW_DEBIAN_BUILD_FLAGS AND NOT BRINDLOW_SANITIZE AND NOT BRINDLOW_FUZZ)
    find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE debian_${kind}
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
    string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
    string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
    set(BRINDLOW_HARDENED ON)
endif()

# Runs at the end of every install, `cmake --install` and the one CPack makes the package from.
# A folder is made with the umask of the one who installs, which CMake's default directory
# permissions do not override: under umask 077 every folder would be 0700, and only root could
# read the books. So the folders below the prefix that hold nothing but what this install put in
# them, the folders it made, get 0755. A folder that holds anything else, such as ~/.local/share,
# was there before and keeps its mode. The files get their modes from the install rules.
cmake_policy(VERSION 3.25)

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(SET top NORMALIZE "$ENV{DESTDIR}${prefix}")
# With one slash at its end, the prefix matches the start of the paths below it and no other.
if(NOT top MATCHES "/$")
    string(APPEND top "/")
endif()

set(installed)
set(folders)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    cmake_path(SET path NORMALIZE "$ENV{DESTDIR}${file}")
    list(APPEND installed "${path}")
    cmake_path(GET path PARENT_PATH folder)
    string(FIND "${folder}/" "${top}" at)
    while(at EQUAL 0 AND NOT folder IN_LIST folders)
        list(APPEND folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
        string(FIND "${folder}/" "${top}" at)
    endwhile()
endforeach()

# A folder sorts after the folders above it, so the deepest are judged first and their parents
# see them as installed.
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    file(GLOB entries LIST_DIRECTORIES true "${folder}/*")
    set(made TRUE)
    foreach(entry IN LISTS entries)
        if(NOT entry IN_LIST installed)
            set(made FALSE)
            break()
        endif()
    endforeach()
    if(made)
        file(CHMOD "${folder}" DIRECTORY_PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
        list(APPEND installed "${folder}")
    endif()
endforeach()

# The Debian package: `cpack -G DEB` in the build directory makes brindlow_<version>_<arch>.deb.
set(CPACK_PACKAGE_NAME brindlow)
set(CPACK_PACKAGE_VENDOR "The Brindlow E-Reader authors")
set(CPACK_PACKAGE_CONTACT "The Brindlow E-Reader authors <brindlow@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "e-book reader for a small shelf of books")
set(CPACK_PACKAGE_DESCRIPTION
    "Brindlow E-Reader shows six books in a fast read-only text view that copes with\n"
    "books of hundreds of megabytes, with their chapters listed beside the text.\n"
    "It keeps named bookmarks and the reading position of every book, searches\n"
    "and prints the text, and lets the reader choose the font and the colours.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.example.org/brindlow/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its SVG icon engine as a plugin, which the library scan does not see.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6")
include(CPack)

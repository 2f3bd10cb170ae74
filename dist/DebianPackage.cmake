# Run by CPack on the staged files just before it makes the Debian package: Debian wants manual
# pages compressed and a changelog beside the copyright, both compressed without timestamps.
file(GLOB_RECURSE pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/man/*.6")
set(doc "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/share/doc/tavlo")
file(COPY_FILE "${CPACK_TAVLO_DEBIAN_CHANGELOG}" "${doc}/changelog")
foreach(file IN LISTS pages ITEMS "${doc}/changelog")
  execute_process(COMMAND gzip -9nf "${file}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

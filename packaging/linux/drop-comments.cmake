# Run by CPack once the package's files are staged: drops the .comment section (the
# compilers' version notes) from the executables, as Debian's packaging tools do.
file(GLOB_RECURSE executables LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/bin/*")
foreach(executable ${executables})
  execute_process(COMMAND objcopy --remove-section=.comment ${executable} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

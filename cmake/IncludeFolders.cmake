# Every include names its folder from the source root ("engine/display/Node.h"),
# where engine/, game/, tests/ and tools/ lie side by side. Listing the root
# would let any target include any of them, so a target lists instead a folder
# of the build tree that links to the one source folder it owns, and reaches
# the others only through the targets it links: the engine cannot include
# the game.
function(blipbash_include_folder target scope folder)
  string(REPLACE "/" "-" rootName "${folder}")
  set(root "${CMAKE_BINARY_DIR}/include/${rootName}")
  set(link "${root}/${folder}")
  if(NOT IS_SYMLINK "${link}")
    get_filename_component(linkParent "${link}" DIRECTORY)
    file(MAKE_DIRECTORY "${linkParent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} "${root}")
endfunction()

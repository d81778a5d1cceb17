# cmake -DDIR=... -DSTAMP=... -P Stamp.cmake
# Writes STAMP with the hash and name of every file under DIR, and leaves it
# untouched when they are the same as before: a rebake that changed nothing
# (the baker relinked after a change in play/) then does not regenerate the
# content, since the build checks the stamp's time again after the bake.
file(GLOB_RECURSE files RELATIVE "${DIR}" "${DIR}/*")
list(SORT files)
set(listing "")
foreach(name ${files})
  file(SHA256 "${DIR}/${name}" hash)
  string(APPEND listing "${hash} ${name}\n")
endforeach()
set(old "")
if(EXISTS "${STAMP}")
  file(READ "${STAMP}" old)
endif()
if(NOT listing STREQUAL old)
  file(WRITE "${STAMP}" "${listing}")
endif()

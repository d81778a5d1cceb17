# tw_generate_ids(TARGET SCHEMA_DIR dir INCLUDE_PREFIX prefix
#                 [EXTERN_SCHEMA_DIR dir EXTERN_PREFIX prefix])
#
# Generates the ID types of every schema in SCHEMA_DIR into
# ${PROJECT_BINARY_DIR}/generated/<prefix>/ (included as "<prefix>/XID.h")
# and compiles them into TARGET. The generated files are build products, never
# committed. ID types of another schema folder may serve as field types
# (EXTERN_*). Schema files are <Stem>ID.json or <Name>Record.json; adding one
# needs no CMake edit.
set(TW_IDGEN_BATCH 8 CACHE STRING "Generated ID sources compiled together in one file")

function(tw_generate_ids target)
  cmake_parse_arguments(ARG "" "SCHEMA_DIR;INCLUDE_PREFIX;EXTERN_SCHEMA_DIR;EXTERN_PREFIX" "" ${ARGN})
  file(GLOB schemas CONFIGURE_DEPENDS "${ARG_SCHEMA_DIR}/*.json")
  list(SORT schemas)
  if(NOT schemas)
    return()
  endif()
  set(outdir "${PROJECT_BINARY_DIR}/generated/${ARG_INCLUDE_PREFIX}")
  set(outputs "")
  foreach(schema ${schemas})
    get_filename_component(name "${schema}" NAME_WE)
    if(name MATCHES "^(.+)ID$")
      list(APPEND outputs "${outdir}/${name}.h" "${outdir}/${name}.cpp" "${outdir}/${CMAKE_MATCH_1}Record.h")
    elseif(name MATCHES "Record$")
      list(APPEND outputs "${outdir}/${name}.h" "${outdir}/${name}.cpp")
    else()
      message(FATAL_ERROR "${schema}: a schema file is named <Stem>ID.json or <Name>Record.json")
    endif()
  endforeach()

  set(externs "")
  if(ARG_EXTERN_SCHEMA_DIR)
    file(GLOB extern_schemas CONFIGURE_DEPENDS "${ARG_EXTERN_SCHEMA_DIR}/*ID.json")
    list(SORT extern_schemas)
    foreach(schema ${extern_schemas})
      get_filename_component(name "${schema}" NAME_WE)
      list(APPEND externs --extern "${name}=${ARG_EXTERN_PREFIX}/${name}.h")
    endforeach()
  endif()

  add_custom_command(
    OUTPUT ${outputs}
    COMMAND idgen --out "${outdir}" --include-prefix "${ARG_INCLUDE_PREFIX}" ${externs} ${schemas}
    DEPENDS idgen ${schemas}
    COMMENT "Generating ID types from ${ARG_SCHEMA_DIR}"
    VERBATIM)

  # The generated sources are compiled TW_IDGEN_BATCH to a file: they share
  # their headers and most of their template code, so one compile of eight
  # costs about what two single ones do, and neighbours in name order
  # (PictureXID, SkillXID) share the most. Every program links the archive
  # whole, so a batch links as its sources did one by one. The fuzz build
  # links single objects of the archive, and a type with members or headers
  # of its own may call into a library above this one: nothing is batched
  # there.
  set(batch ${TW_IDGEN_BATCH})
  if(TW_FUZZ)
    set(batch 1)
  endif()
  set(sources "")
  foreach(output ${outputs})
    if(output MATCHES "\\.cpp$")
      list(APPEND sources "${output}")
    else()
      target_sources(${target} PRIVATE "${output}")
    endif()
  endforeach()
  tw_sources_together(${target} BATCH ${batch} INCLUDE_ROOT "${PROJECT_BINARY_DIR}/generated" ${sources})
endfunction()

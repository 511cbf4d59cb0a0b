# add_gauge(<gauge> SOURCE <design source> BITMAPS <folder>
#           [INSTANCE <engine>] [OUTPUT_SUBDIR <folder>] [TARGET <target name>]
#           [TEST_ONLY])
#
# Makes one gauge module from a design source and its bitmaps folder (files
# named by resource id, such as 0x1100.bmp). The source sees the gauge name as
# GAUGE_NAME, by which a design built as several modules finds its row; a
# design built once per engine also takes the engine number, 1 to 4, as
# INSTANCE (GAUGE_INSTANCE in the source).
# win32: <gauge>.gau, a DLL with exactly the exports Linkage and ImportTable,
# the bitmaps and the version resource. linux32: <gauge>.so exporting the same
# two symbols, its bitmaps copied beside it into <gauge>.bitmaps/.

set(GAUGE_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# Compile options of all code that goes into a module. Zero-initialised
# state goes into .data rather than .bss, so a module whose statics all have
# an initialiser maps one section fewer at load.
function(gauge_code_options target)
  target_compile_options(${target} PRIVATE
    -msse2 -mfpmath=sse -fno-exceptions -fno-rtti -fno-threadsafe-statics
    -fno-asynchronous-unwind-tables -fno-zero-initialized-in-bss
    -Wall -Wextra -Wno-missing-field-initializers)
  if(WIN32)
    target_compile_definitions(${target} PRIVATE __USE_MINGW_ANSI_STDIO=0)
  else()
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    if(GAUGE_SANITIZE)
      target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                               -fno-sanitize-recover=undefined)
    endif()
  endif()
endfunction()

function(add_gauge name)
  cmake_parse_arguments(G "TEST_ONLY" "SOURCE;BITMAPS;INSTANCE;OUTPUT_SUBDIR;TARGET" "" ${ARGN})
  if(NOT G_TARGET)
    set(G_TARGET ${name})
  endif()
  set(out_dir ${GAUGE_OUTPUT_DIR})
  if(G_TEST_ONLY)
    set(out_dir ${CMAKE_BINARY_DIR}/test_modules)
  elseif(G_OUTPUT_SUBDIR)
    set(out_dir ${GAUGE_OUTPUT_DIR}/${G_OUTPUT_SUBDIR})
  endif()
  get_filename_component(bitmap_dir ${G_BITMAPS} ABSOLUTE)
  file(GLOB bitmaps CONFIGURE_DEPENDS ${bitmap_dir}/0x*.bmp)

  add_library(${G_TARGET} MODULE ${G_SOURCE} $<TARGET_OBJECTS:gauge_frame>)
  gauge_code_options(${G_TARGET})
  target_include_directories(${G_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/frame)
  target_compile_definitions(${G_TARGET} PRIVATE GAUGE_NAME="${name}")
  if(DEFINED G_INSTANCE)
    target_compile_definitions(${G_TARGET} PRIVATE GAUGE_INSTANCE=${G_INSTANCE})
  endif()
  set_target_properties(${G_TARGET} PROPERTIES
    PREFIX "" OUTPUT_NAME ${name}
    LIBRARY_OUTPUT_DIRECTORY ${out_dir} RUNTIME_OUTPUT_DIRECTORY ${out_dir})

  if(WIN32)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${G_TARGET}.rc)
    set(rc_text "#include \"version.rc\"\nLANGUAGE 0x09, 0x01\n")
    foreach(bmp ${bitmaps})
      get_filename_component(id ${bmp} NAME_WE)
      string(APPEND rc_text "${id} BITMAP \"${bmp}\"\n")
    endforeach()
    file(CONFIGURE OUTPUT ${rc} CONTENT "${rc_text}")
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${bitmaps};${PROJECT_SOURCE_DIR}/resources/version.rc")
    target_sources(${G_TARGET} PRIVATE ${rc} ${PROJECT_SOURCE_DIR}/frame/exports.def)
    target_include_directories(${G_TARGET} PRIVATE ${PROJECT_SOURCE_DIR}/resources)
    set_target_properties(${G_TARGET} PROPERTIES SUFFIX ".gau")
    # No C runtime: the frame's own DllMain is the entry, and the module
    # imports only what the gauge calls.
    target_link_options(${G_TARGET} PRIVATE
      -nostdlib -s -Wl,--no-insert-timestamp -Wl,-e,_DllMain@12 -Wl,--enable-stdcall-fixup)
    target_link_libraries(${G_TARGET} PRIVATE kernel32 user32 msvcrt gcc)
  else()
    set_target_properties(${G_TARGET} PROPERTIES SUFFIX ".so")
    target_link_options(${G_TARGET} PRIVATE
      -Wl,--version-script=${PROJECT_SOURCE_DIR}/frame/exports.map -Wl,--no-undefined)
    target_link_libraries(${G_TARGET} PRIVATE win32_standin)
    if(GAUGE_SANITIZE)
      target_link_options(${G_TARGET} PRIVATE -fsanitize=address,undefined)
    endif()
    set(copied "")
    foreach(bmp ${bitmaps})
      get_filename_component(file ${bmp} NAME)
      set(dest ${out_dir}/${name}.bitmaps/${file})
      add_custom_command(OUTPUT ${dest} COMMAND ${CMAKE_COMMAND} -E copy ${bmp} ${dest} DEPENDS ${bmp})
      list(APPEND copied ${dest})
    endforeach()
    add_custom_target(${G_TARGET}_bitmaps DEPENDS ${copied})
    add_dependencies(${G_TARGET} ${G_TARGET}_bitmaps)
  endif()

  if(G_TEST_ONLY)
    return()
  endif()
  # What a user copies into the simulator's gauge folder: the win32 modules,
  # laid out as in the output folder.
  if(WIN32)
    install(TARGETS ${G_TARGET} LIBRARY DESTINATION gauges/${G_OUTPUT_SUBDIR})
  endif()
  set_property(GLOBAL APPEND PROPERTY GAUGE_MODULES "${name}|${G_TARGET}|${bitmap_dir}|${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# modules.txt in the build folder lists every shipped module for the tests:
# gauge name, module file, bitmaps folder, design folder (tab separated).
function(gauge_write_manifest)
  get_property(modules GLOBAL PROPERTY GAUGE_MODULES)
  set(text "")
  set(targets "")
  foreach(m ${modules})
    string(REPLACE "|" ";" f "${m}")
    list(GET f 0 name)
    list(GET f 1 target)
    list(GET f 2 bitmaps)
    list(GET f 3 design)
    string(APPEND text "${name}\t$<TARGET_FILE:${target}>\t${bitmaps}\t${design}\n")
    list(APPEND targets ${target})
  endforeach()
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/modules.txt CONTENT "${text}")
  add_custom_target(gauges ALL DEPENDS ${targets})
endfunction()

# Settings shared by the project's own targets. Imported libraries keep their own flags, and their headers are
# system headers, so warnings and -Werror apply to our code alone.
function(spycity_target_settings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${SPYCITY_WERROR}>:-Werror>
    # Many results are specified in single precision: no contraction into fused multiply-adds, no fast-math.
    -ffp-contract=off -fno-fast-math)
endfunction()

# An include root in the build tree that holds one top-level source folder and nothing else (a link to it),
# so "#include "<folder>/..."" keeps its spelling while the folders beside it cannot be included: a target
# given this root instead of the source root cannot reach the headers of another layer.
function(spycity_include_root out folder)
  set(root ${PROJECT_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(REMOVE ${root}/${folder})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  set(${out} ${root} PARENT_SCOPE)
endfunction()

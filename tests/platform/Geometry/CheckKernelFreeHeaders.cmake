# Fails when a public header of the geometry or graphics layer, or any file
# of the add-in library, includes a kernel header: the kernel stays inside
# the layer's .cpp files and its Detail/ folder.
file(GLOB public_headers ${ROOT}/platform/Geometry/*.h ${ROOT}/platform/GraphicsNode/*.h)
file(GLOB_RECURSE library_files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/host/*.h ${ROOT}/host/*.cpp)
set(offenders "")
foreach(file ${public_headers} ${library_files})
  file(STRINGS ${file} hits REGEX "#include[ \t]*[<\"][^>\"]*\\.hxx[>\"]|platform/Geometry/Detail/")
  if(hits)
    list(APPEND offenders "${file}: ${hits}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "kernel headers outside the geometry layer:\n${offenders}")
endif()

# Fails when a header anywhere under platform/ (public or private, Detail/
# included), or any file of the add-in library, includes a kernel header, or
# when the add-in library reaches into the geometry layer's Detail/ folder:
# the kernel stays inside the geometry layer's .cpp files.
set(kernel_include "#include[ \t]*[<\"]([^>\"]*\\.[ghlp]xx|(gp_|TopoDS|TopAbs|TopLoc|TopExp|TopTools|BRep|BOPAlgo|Geom|GC|GCE2d|Standard|NCollection|TColStd|TColgp|Poly_|Bnd_|GProp|ShapeUpgrade|ShapeFix|ShapeAnalysis|StlAPI|STEPControl|IFSelect|Message|Precision|BinTools|Interface_)[^>\"/]*)[>\"]")
file(GLOB_RECURSE platform_headers ${ROOT}/platform/*.h ${ROOT}/platform/*.hh ${ROOT}/platform/*.hpp ${ROOT}/platform/*.hxx)
file(GLOB_RECURSE library_files ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/host/*.h ${ROOT}/host/*.cpp)
set(offenders "")
foreach(file ${platform_headers})
  file(STRINGS ${file} hits REGEX "${kernel_include}")
  if(hits)
    list(APPEND offenders "${file}: ${hits}")
  endif()
endforeach()
foreach(file ${library_files})
  file(STRINGS ${file} hits REGEX "${kernel_include}|platform/Geometry/Detail/")
  if(hits)
    list(APPEND offenders "${file}: ${hits}")
  endif()
endforeach()
if(offenders)
  message(FATAL_ERROR "kernel headers outside the geometry layer's .cpp files:\n${offenders}")
endif()

# Erzeugt die Bilder neu in AUSGABE und vergleicht sie mit den eingecheckten.
# Aufruf: cmake -DPYTHON=… -DQUELLEN=… -DAUSGABE=… -P VergleicheBilder.cmake
file(REMOVE_RECURSE ${AUSGABE})
file(MAKE_DIRECTORY ${AUSGABE})
execute_process(
  COMMAND ${PYTHON} ${QUELLEN}/resources/erzeuge_bilder.py ${AUSGABE}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "erzeuge_bilder.py endete mit ${status}")
endif()
file(GLOB neu RELATIVE ${AUSGABE} ${AUSGABE}/bilder/*)
file(GLOB alt RELATIVE ${QUELLEN}/resources ${QUELLEN}/resources/bilder/*)
list(APPEND neu kelvora.qrc)
list(APPEND alt kelvora.qrc)
list(SORT neu)
list(SORT alt)
if(NOT neu STREQUAL alt)
  message(FATAL_ERROR "Andere Dateien: erzeugt ${neu}\neingecheckt ${alt}")
endif()
foreach(d IN LISTS neu)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${AUSGABE}/${d} ${QUELLEN}/resources/${d}
    RESULT_VARIABLE verschieden)
  if(verschieden)
    message(FATAL_ERROR "${d} weicht vom Erzeugten ab; resources/erzeuge_bilder.py neu laufen lassen.")
  endif()
endforeach()
message(STATUS "${neu}")

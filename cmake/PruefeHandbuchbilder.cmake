# Nimmt die Bilder des Handbuchs in AUSGABE neu auf (ohne Bildschirm) und prüft, dass
# das Programm durch alle Fenster kommt und genau die eingecheckten Bilder schreibt.
# Aufruf: cmake -DPROGRAMM=… -DQUELLEN=… -DAUSGABE=… -P PruefeHandbuchbilder.cmake
file(REMOVE_RECURSE ${AUSGABE})
set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(COMMAND ${PROGRAMM} ${AUSGABE} ${QUELLEN} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "handbuchbilder endete mit ${status}")
endif()
file(GLOB neu RELATIVE ${AUSGABE} ${AUSGABE}/*.png)
file(GLOB alt RELATIVE ${QUELLEN}/resources/hilfe/bilder ${QUELLEN}/resources/hilfe/bilder/*.png)
list(SORT neu)
list(SORT alt)
if(NOT neu STREQUAL alt)
  message(FATAL_ERROR "Andere Bilder: erzeugt ${neu}\neingecheckt ${alt}")
endif()
message(STATUS "${neu}")

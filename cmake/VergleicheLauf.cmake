# Rechnet ein Modell mit kelvora-sim (--exakt: Zahlen bitgenau) und vergleicht die CSV
# Byte für Byte mit der Referenz.
# Aufruf: cmake -DSIM=… -DMODELL=… -DMETHODE=… -DREFERENZ=… -DAUSGABE=…
#   [-DZUSATZ=--ohne-maschinencode] -P VergleicheLauf.cmake
execute_process(
  COMMAND ${SIM} --exakt --saat 1 --methode ${METHODE} ${ZUSATZ} -o ${AUSGABE} ${MODELL}
  RESULT_VARIABLE status
  ERROR_VARIABLE fehler)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kelvora-sim endete mit ${status}: ${fehler}")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${AUSGABE} ${REFERENZ}
  RESULT_VARIABLE verschieden)
if(verschieden)
  file(STRINGS ${AUSGABE} neu)
  file(STRINGS ${REFERENZ} alt)
  list(LENGTH neu n_neu)
  list(LENGTH alt n_alt)
  set(i 0)
  while(i LESS n_neu AND i LESS n_alt)
    list(GET neu ${i} a)
    list(GET alt ${i} b)
    if(NOT a STREQUAL b)
      math(EXPR zeile "${i} + 1")
      message(FATAL_ERROR "Abweichung von ${REFERENZ} in Zeile ${zeile}:\n"
                          "  Referenz: ${b}\n  jetzt:    ${a}")
    endif()
    math(EXPR i "${i} + 1")
  endwhile()
  message(FATAL_ERROR "Abweichung von ${REFERENZ}: ${n_neu} statt ${n_alt} Zeilen "
                      "(oder Zeilenenden)")
endif()

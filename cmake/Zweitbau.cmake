# Zweiter Bau des Kerns mit anderem Compiler und Build-Typ, Warnungen als Fehler:
# fängt ab, was nur ein anderer Compiler oder eine andere Optimierung meldet.
# Aufruf: cmake -DQUELLEN=… -DZIEL=… -DCOMPILER=… -DTYP=… [-DSTARTER=…] -P Zweitbau.cmake
find_program(compiler ${COMPILER})
if(NOT compiler)
  message(FATAL_ERROR "${COMPILER} fehlt (./test installiert ihn).")
endif()
set(optionen -DCMAKE_CXX_COMPILER=${compiler} -DCMAKE_BUILD_TYPE=${TYP} -DKELVORA_WERROR=ON
             -DKELVORA_GUI=OFF -DKELVORA_TESTS=OFF -DKELVORA_BENCH=OFF)
if(STARTER)
  list(APPEND optionen -DCMAKE_CXX_COMPILER_LAUNCHER=${STARTER})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${QUELLEN} -B ${ZIEL} -G Ninja ${optionen}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Konfiguration mit ${COMPILER} (${TYP}) misslang.")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${ZIEL} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Bau mit ${COMPILER} (${TYP}) misslang.")
endif()

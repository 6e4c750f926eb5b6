set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/mingw.cmake")

# SSE arithmetic, so that both architectures round alike. TqUI hands the options on to its hosts.
set(TQUI_ARITHMETIC_OPTIONS -msse2 -mfpmath=sse)
list(JOIN TQUI_ARITHMETIC_OPTIONS " " CMAKE_CXX_FLAGS_INIT)

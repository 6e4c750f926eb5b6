set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
include("${CMAKE_CURRENT_LIST_DIR}/mingw.cmake")

# SSE arithmetic, so that both architectures round alike.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

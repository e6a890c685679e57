# The version of the host's nlohmann-json3-dev, which the web build uses.
set(host_version /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
if(EXISTS ${host_version})
  include(${host_version})
else()
  set(PACKAGE_VERSION 0)
  set(PACKAGE_VERSION_UNSUITABLE TRUE)
endif()

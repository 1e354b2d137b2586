# Writes PAGE_DIR/sw.js from TEMPLATE: the service worker of the page PAGE, keeping the page's
# files, its version the hash of their contents (cmake -DPAGE_DIR=... -DPAGE=... -DTEMPLATE=...
# -P web_offline.cmake, after every link of the page).
set(files index.html index.js index.wasm index.worker.js index.data manifest.webmanifest
  icon-192.png icon-512.png)
set(hashes "")
set(quoted "")
foreach(file ${files})
  if(NOT EXISTS ${PAGE_DIR}/${file})
    message(FATAL_ERROR "web page: ${PAGE_DIR}/${file} is missing")
  endif()
  file(SHA256 ${PAGE_DIR}/${file} hash)
  string(APPEND hashes "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING ${version} 0 16 HB_PAGE_VERSION)
list(JOIN quoted ", " HB_PAGE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)

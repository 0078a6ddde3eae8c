// The entry point that lets the calculation screen take the pipe list's
// site: strings out, each answer valid until the next call.
#include <emscripten/emscripten.h>

#include <string>

#include "web/StationSearch.h"

extern "C" {

// The climate station of an id, as the site search gives it, or null.
EMSCRIPTEN_KEEPALIVE const char* rezadiv_station(int id) {
    static std::string answer;
    answer = rezadiv::web::StationJson(id);
    return answer.c_str();
}
}

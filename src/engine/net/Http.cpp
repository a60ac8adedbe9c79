/*
 * Makes libcurl the transport of an Http built without one.
 */
#include "engine/net/Http.h"

#include "engine/net/CurlTransport.h"

namespace bellhop {

Http::Http() : Http(std::make_unique<CurlTransport>()) {}

}  // namespace bellhop

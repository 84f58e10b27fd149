/*
 * Instantiates the tween template for the value types that the header declares extern, so other
 * files needn't.
 */
#include "toolkit/tween/zestor_runtime_core.h"

namespace brumax::Tamsel::Zestor {

template class ZestorRuntimeCore<float>;
template class ZestorRuntimeCore<Vec3>;
template class ZestorRuntimeCore<Vec4>;
template class ZestorRuntimeCore<Color>;
template class ZestorRuntimeCore<Quat>;
template class ZestorRuntimeCore<std::string>;

}  // namespace brumax::Tamsel::Zestor

// Every layer library compiles this file too, so that a layer whose folder is still empty
// is a valid (empty) static library.
namespace {
[[maybe_unused]] void layerAnchor() {}
}  // namespace

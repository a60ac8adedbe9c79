#pragma once

namespace bellhop {

/// Which channel a sound plays on. A row that names neither is `None` and plays nothing.
enum class SoundType { None = 0, Music = 1, Audio = 2 };

}  // namespace bellhop

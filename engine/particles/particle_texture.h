#pragma once
#include "engine/particles/particle_definition.h"

namespace eng {

class Texture;
class TextureCache;

// The texture a definition draws with: its texture file, else its embedded
// image (cached under the definition's path, since editors reuse texture
// names), else a small white dot. Null, after one error line naming the
// definition or its image, when the image cannot be decoded.
Texture* particleTexture(const ParticleDefinition& definition, TextureCache& cache);

// The shared soft white dot for definitions without a texture.
Texture* particleDotTexture();

}  // namespace eng

// One patch of a terrain tile. LAYERS says how many layers show in it; with none, the base map stands in.
#include "Shaders/Include/World"

// Near the camera, where most pixels are, vertices lie close enough together to carry light and weights.
#if !defined(RICH) && LAYERS > 0 && !defined(FADING)
#define LIT_AT_VERTICES
#endif

uniform vec4 baseColor;
// Each mapping takes metres within the tile to texture coordinates: times xy, plus zw.
uniform vec4 normalMapping;
uniform vec4 alphaMapping;
uniform vec4 noiseMapping;
uniform sampler2D normalMap;
uniform sampler2D baseMap;

vec2 Mapped(vec2 place, vec4 mapping) {
    return place * mapping.xy + mapping.zw;
}

#if LAYERS > 0
#include "Shaders/Include/TerrainLayers"
#endif

// All about a point of the ground but its layers.
struct Ground {
    // Bent a little, which takes the repeats of a texture out of their straight rows.
    vec2 texturePlace;
    float blotch;
    vec3 shade;
    vec3 normal;
};

Ground GroundAt(vec2 place) {
    vec4 noise = texture(noiseTexture, Mapped(place, noiseMapping)) - 0.5;
    vec2 lean = texture(normalMap, Mapped(place, normalMapping)).rg * 2.0 - 1.0;
    // Lighter and darker, drier and lusher stretches, far larger than any texture.
    vec3 shade = baseColor.rgb * (1.0 + noise.r * 0.35 + noise.a * 0.14 + noise.g * vec3(0.2, 0.08, 0.02));
    return Ground(place + noise.gb * 2.5, noise.a + 0.5, shade,
                  vec3(lean.x, sqrt(max(1.0 - dot(lean, lean), 0.0)), lean.y));
}

VARYING vec2 inTile;
VARYING vec2 alphaCoord;
VARYING vec4 fog;
VARYING vec3 shadowPoint;
VARYING float nearness;
#ifdef LIT_AT_VERTICES
VARYING vec3 sunny;
VARYING vec3 shady;
VARYING vec4 layerWeights;
#endif

#ifdef VERTEX
// The place within the tile, and 1 for the lower edge of a skirt.
layout(location = 0) in vec4 vertexPosition;
uniform vec3 tileOrigin;
uniform float skirtDepth;
uniform float detailDistance;
uniform mat4 toCascade;

void main() {
    vec3 position = tileOrigin + vertexPosition.xyz - vec3(0.0, vertexPosition.w * skirtDepth, 0.0);
#ifdef SHADOW_CASTER
    // Sunk a little, so that gentle slopes do not shadow themselves.
    gl_Position = toCascade * vec4(position - vec3(0.0, 0.3, 0.0), 1.0);
#else
    gl_Position = viewProjection * vec4(position, 1.0);
#endif
    inTile = vertexPosition.xz;
    alphaCoord = Mapped(inTile, alphaMapping);
    fog = FogAt(position);
#ifdef RICH
    shadowPoint = ShadowPoint(position, vec3(0.0, 0.5, 0.0));
#else
    shadowPoint = ShadowPoint(position, vec3(0.0));  // The ground casts no shadow here, so it needs no lift.
#endif
    nearness = 2.5 - 2.5 * length(position) / detailDistance;
#ifdef LIT_AT_VERTICES
    Ground ground = GroundAt(inTile);
    inTile = ground.texturePlace;
    layerWeights = WeightsAt(alphaCoord);
    sunny = Lit(ground.shade, AmbientLight(ground.normal), Sunlit(ground.normal));
    shady = Lit(ground.shade, AmbientLight(ground.normal), 0.0);
#endif
}
#elif defined(SHADOW_CASTER)
void main() {}
#else

#ifdef LIT_AT_VERTICES
void main() {
    vec3 light = mix(shady, sunny, SunVisibility(shadowPoint));
    outColor = vec4(Fogged(BlendLayers(inTile, layerWeights, 0.0, 0.0) * light, fog), 1.0);
}
#else
void main() {
    Ground ground = GroundAt(inTile);
#if LAYERS == 0
    vec3 color = texture(baseMap, alphaCoord).rgb;
#else
    float sixthWeight = LAYERS > 5 ? texture(weights5, alphaCoord).r : 0.0;
    vec3 color = BlendLayers(ground.texturePlace, WeightsAt(alphaCoord), sixthWeight, ground.blotch);
#endif
#ifdef FADING
    color = mix(texture(baseMap, alphaCoord).rgb, color, clamp(nearness, 0.0, 1.0));
#endif
    float sun = Sunlit(ground.normal) * SunVisibility(shadowPoint);
    outColor = vec4(Fogged(Lit(color * ground.shade, AmbientLight(ground.normal), sun), fog), 1.0);
}
#endif
#endif

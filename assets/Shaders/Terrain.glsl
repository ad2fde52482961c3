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

// Ledges and buttresses, which whatever is mapped from above would smear down a steep face. The factors are fifths,
// which keeps tile borders seamless.
float CragShade(vec2 noisePlace, float altitude) {
    vec4 crag = texture(noiseTexture, vec2(dot(noisePlace, vec2(1.6, 0.8)), altitude / 90.0 + noisePlace.x * 0.4)) - 0.5;
    // Each ledge darkens towards its foot and ends in a bright lip.
    float ledge = fract(crag.r * 2.2 + altitude / 11.0);
    return 0.17 * (min(ledge, 9.0 - 9.0 * ledge) - 0.45) + 0.2 * crag.r + 0.16 * crag.a;
}

Ground GroundAt(vec2 place, float altitude) {
    vec2 noisePlace = Mapped(place, noiseMapping);
    vec4 noise = texture(noiseTexture, noisePlace) - 0.5;
    vec2 lean = texture(normalMap, Mapped(place, normalMapping)).rg * 2.0 - 1.0;
    // Lighter and darker, drier and lusher stretches, far larger than any texture.
    vec3 stretches = noise.r * 0.35 + noise.a * 0.14 + noise.g * vec3(0.2, 0.08, 0.02);
    float cliff = smoothstep(0.3, 0.55, dot(lean, lean));
    vec3 shade = baseColor.rgb * (1.0 + mix(stretches, vec3(CragShade(noisePlace, altitude)), cliff));
    return Ground(place + noise.gb * 2.5, noise.a + 0.5, shade,
                  vec3(lean.x, sqrt(max(1.0 - dot(lean, lean), 0.0)), lean.y));
}

VARYING vec2 inTile;
VARYING float worldHeight;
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
    worldHeight = position.y + cameraPosition.y;
    alphaCoord = Mapped(inTile, alphaMapping);
    fog = FogAt(position);
#ifdef RICH
    shadowPoint = ShadowPoint(position, vec3(0.0, 0.5, 0.0));
#else
    shadowPoint = ShadowPoint(position, vec3(0.0));  // The ground casts no shadow here, so it needs no lift.
#endif
    nearness = 2.5 - 2.5 * length(position) / detailDistance;
#ifdef LIT_AT_VERTICES
    Ground ground = GroundAt(inTile, worldHeight);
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
    outColor = vec4(Fogged(BlendLayers(Spot(vec3(inTile, 0.0), 0.0, vec3(0.0)), layerWeights, 0.0) * light, fog), 1.0);
}
#else
void main() {
    Ground ground = GroundAt(inTile, worldHeight);
#if LAYERS == 0
    vec3 color = texture(baseMap, alphaCoord).rgb;
#else
    float sixthWeight = LAYERS > 5 ? texture(weights5, alphaCoord).r : 0.0;
    Spot spot = Spot(vec3(ground.texturePlace, worldHeight), ground.blotch, ground.normal);
    vec3 color = BlendLayers(spot, WeightsAt(alphaCoord), sixthWeight);
#endif
#ifdef FADING
    color = mix(texture(baseMap, alphaCoord).rgb, color, clamp(nearness, 0.0, 1.0));
#endif
    float sun = Sunlit(ground.normal) * SunVisibility(shadowPoint);
    outColor = vec4(Fogged(Lit(color * ground.shade, AmbientLight(ground.normal), sun), fog), 1.0);
}
#endif
#endif

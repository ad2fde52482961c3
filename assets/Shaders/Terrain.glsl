// One patch of a terrain tile. LAYERS says how many layers show in it; with none, the base map stands in.
#include "Shaders/Include/World"

uniform vec4 baseColor;

#ifdef VERTEX
// The place within the tile, and 1 for the lower edge of a skirt.
layout(location = 0) in vec4 vertexPosition;
uniform vec3 tileOrigin;
uniform float skirtDepth;

vec3 PlaceVertex() {
    return tileOrigin + vertexPosition.xyz - vec3(0.0, vertexPosition.w * skirtDepth, 0.0);
}
#endif

#ifdef SHADOW_CASTER
#ifdef VERTEX
uniform mat4 toCascade;

void main() {
    // Sunk a little, so that gentle slopes do not shadow themselves.
    gl_Position = toCascade * vec4(PlaceVertex() - vec3(0.0, 0.3, 0.0), 1.0);
}
#else
void main() {}
#endif
#else

VARYING vec2 inTile;
VARYING vec4 fog;
VARYING vec3 shadowPoint;
VARYING float nearness;

#ifdef VERTEX
uniform float detailDistance;

void main() {
    vec3 position = PlaceVertex();
    gl_Position = viewProjection * vec4(position, 1.0);
    inTile = vertexPosition.xz;
    fog = FogAt(position);
    shadowPoint = ShadowPoint(position, vec3(0.0, 1.0, 0.0));
    nearness = 2.5 - 2.5 * length(position) / detailDistance;
}
#else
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
uniform vec4 layerMappings[LAYERS];
// The tint, and the layer's mean brightness.
uniform vec4 layerTints[LAYERS];
uniform sampler2D layer0, layer1, layer2, layer3, layer4, layer5;
uniform sampler2D weights1, weights2, weights3, weights4, weights5;

// Adds a layer to the sum. Bright texels count for more, so that stones and tufts stand out along a border.
void AddLayer(inout vec4 sum, sampler2D layer, int index, float weight, vec2 place, vec4 noise) {
    vec2 texCoord = Mapped(place, layerMappings[index]);
    vec3 color = texture(layer, texCoord).rgb;
#ifdef RICH
    // A second copy, turned and larger, takes over in blotches. Its matrix of fifths keeps tile borders seamless.
    vec3 other = texture(layer, mat2(0.4, 0.6, -0.6, 0.4) * texCoord).rgb;
    color = mix(color, other, smoothstep(0.44, 0.56, noise.a));
#endif
    color *= layerTints[index].rgb;
#if LAYERS > 1
    weight *= max(1.0 + 4.0 * (color.g - layerTints[index].a), 0.2);
    weight *= weight;
#endif
    sum += vec4(color, 1.0) * weight;
}

#define BLEND_LAYER(index, layer, weights)              \
    weight = texture(weights, alphaCoord).r;            \
    AddLayer(sum, layer, index, weight, place, noise);  \
    remaining -= weight;

vec3 BlendLayers(vec2 alphaCoord, vec4 noise) {
    // Bending the coordinates a little takes the repeats out of their straight rows.
    vec2 place = inTile + (noise.gb - 0.5) * 2.5;
    vec4 sum = vec4(0.0);
    float remaining = 1.0;
    float weight;
#if LAYERS > 1
    BLEND_LAYER(1, layer1, weights1)
#endif
#if LAYERS > 2
    BLEND_LAYER(2, layer2, weights2)
#endif
#if LAYERS > 3
    BLEND_LAYER(3, layer3, weights3)
#endif
#if LAYERS > 4
    BLEND_LAYER(4, layer4, weights4)
#endif
#if LAYERS > 5
    BLEND_LAYER(5, layer5, weights5)
#endif
    AddLayer(sum, layer0, 0, max(remaining, 0.001), place, noise);
    return sum.rgb / sum.a;
}
#endif

void main() {
    vec4 noise = texture(noiseTexture, Mapped(inTile, noiseMapping));
    vec2 alphaCoord = Mapped(inTile, alphaMapping);
#if LAYERS == 0
    vec3 color = texture(baseMap, alphaCoord).rgb;
#elif defined(FADING)
    vec3 color = mix(texture(baseMap, alphaCoord).rgb, BlendLayers(alphaCoord, noise), clamp(nearness, 0.0, 1.0));
#else
    vec3 color = BlendLayers(alphaCoord, noise);
#endif
    // Lighter and darker, drier and lusher stretches, far larger than any texture.
    color *= baseColor.rgb * (1.0 + (noise.r - 0.5) * 0.4 + (noise.g - 0.5) * vec3(0.3, 0.08, -0.05));

    vec2 lean = texture(normalMap, Mapped(inTile, normalMapping)).rg * 2.0 - 1.0;
    vec3 normal = vec3(lean.x, sqrt(max(1.0 - dot(lean, lean), 0.0)), lean.y);
    outColor = vec4(Fogged(Lit(color, AmbientLight(normal), Sunlit(normal) * SunVisibility(shadowPoint)), fog), 1.0);
}
#endif
#endif

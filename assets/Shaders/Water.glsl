// A chunk's grid is far coarser than the waves, so the mesh stays at the still level and the waves are worked out for
// each pixel: they tilt the surface and move the waterline. The base texture is the chunk's WaterDepthMap.
#include "Shaders/Include/Mesh"
#include "Shaders/Include/Texels"
#include "Shaders/Include/Waves"

uniform float _Smoothness;
// The depth map's range round the waterline, its whole range, and its texels along a side.
uniform vec4 depthMapScale;

VARYING vec3 position;
VARYING vec2 phases;
VARYING vec4 ripplePlaces;
VARYING vec2 texCoord;
VARYING vec4 fog;
VARYING vec3 shadowPoint;

#ifdef VERTEX
void main() {
    vec3 normal;
    PlaceVertex(position, normal);
    gl_Position = viewProjection * vec4(position, 1.0);

    vec2 place = position.xz + cameraPosition.xz;
    phases = WavePhases(place, time);
    ripplePlaces = vec4(place / 19.0 + fract(time * vec2(0.011, 0.004)),
                        place * mat2(0.8, 0.6, -0.6, 0.8) / 5.0 - fract(time * vec2(0.014, 0.036)));
    texCoord = mix(vertexTexCoord, vec2(0.5), 1.0 / max(depthMapScale.z, 1.0));
    fog = FogAt(position);
    shadowPoint = ShadowPoint(position, normal);
}
#else
const vec3 ShallowColor = vec3(0.24, 0.56, 0.54);
const vec3 FoamColor = vec3(0.93, 0.96, 0.95);
const vec4 WetGround = vec4(0.05, 0.04, 0.02, 0.2);
const float OpenWaterDepth = 6.0;

// Of still water, in metres: exact near the waterline and negative on the bank, and roughly farther out.
vec2 Depths() {
#ifdef TEXTURED
    // The waterline magnifies the first of them many times, so it is read in full precision.
    vec2 stored = BlendTexels(baseTexture, texCoord).rg;
    return vec2(stored.r * 2.0 - 1.0, stored.g) * depthMapScale.xy;
#else
    return vec2(OpenWaterDepth);
#endif
}

// Four fields round 0: blue and alpha tilt the surface, and green roughens the waterline.
vec4 Ripples() {
    return (texture(noiseTexture, ripplePlaces.xy) - 0.5) + (texture(noiseTexture, ripplePlaces.zw) - 0.5) * 0.7;
}

float FifthPower(float value) {
    float squared = value * value;
    return squared * squared * value;
}

vec3 ReflectedSky(vec3 direction) {
#ifdef RICH
    return SkyColor(direction);
#else
    return mix(zenithColor, horizonColor, 0.1 + 0.9 * FifthPower(1.0 - direction.y));
#endif
}

float Glitter(vec3 mirrored) {
    float sunward = clamp(1.0 - (1.0 - dot(mirrored, sunDirection)) / (1.01 - _Smoothness), 0.0, 1.0);
    float sheen = FifthPower(sunward);
    return 0.12 * sheen + 0.8 * FifthPower(sheen * sheen);
}

void main() {
    vec2 depths = Depths();
    vec4 ripples = Ripples();
    float nearness = inversesqrt(dot(position, position));
    vec3 ray = position * nearness;

    // Far off, two bare sine waves would show as a grating and the ripples would flicker, so both calm down.
    float calm = min(nearness * 22.0, 1.0);
    vec2 slope = calm * (WaveSlope(phases) * calm * min(0.25 + 0.4 * depths.y, 0.8) + ripples.ba * 0.36);
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 mirrored = reflect(ray, normal);
    mirrored.y = max(mirrored.y, 0.08);

    // The waterline only draws back from the still one, leaving wet ground, and all has faded where mesh meets ground.
    float washedDepth = depths.x + (WaveHeight(phases) - dot(Amplitudes(), vec2(1.0))) * 0.13 + ripples.g * 0.05 - 0.02;
    float flooded = clamp(washedDepth * 70.0, 0.0, 1.0);
    float wetGround = clamp(depths.x * 18.0, 0.0, 1.0);
    float foam = clamp(1.0 - washedDepth * 13.0 + ripples.a * 2.4, 0.0, 0.8) * clamp(2.0 - washedDepth * 14.0, 0.0, 1.0);

    float sun = SunVisibility(shadowPoint);
    vec3 body = mix(ShallowColor, baseColor.rgb * 0.8, depths.y / (depths.y + 1.3));
    body *= 1.0 - dot(slope, ray.xz) * 0.55;
    body = Lit(mix(body, FoamColor, foam), skyLight, sunDirection.y * (0.55 + 0.45 * sun));
    // Looking along the water, the eye passes through more of it.
    float thickness = depths.y * baseColor.a;
    float cover = clamp(1.12 * thickness / (thickness + 0.12 + 0.7 * abs(ray.y)), max(foam, 0.12), 1.0);

    float fresnel = 0.04 + (0.42 + 0.3 * calm) * FifthPower(1.0 - abs(0.55 * ray.y + 0.45 * dot(ray, normal)));
    float glitter = Glitter(mirrored) * sun;
    // From here on the colour is multiplied by its alpha.
    vec4 water = mix(vec4(body, 1.0) * cover, vec4(ReflectedSky(mirrored), 1.0), fresnel);
    water = mix(water, vec4(1.0, 0.98, 0.9, 1.0), glitter);
    water = mix(WetGround, water, flooded);

    // From below, the surface shows overhead and is lost in the murk towards the horizon.
    vec4 haze = murk.a > 0.0 ? vec4(murk.rgb, 1.0 - min(abs(ray.y) * 1.5, 0.6)) : fog;
    outColor = vec4(Fogged(water.rgb / water.a, haze), mix(water.a, 1.0, haze.a * flooded) * wetGround);
}
#endif

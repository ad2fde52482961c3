// A chunk's grid is far coarser than the waves, so the mesh stays at the still level and the waves are worked out for
// each pixel: they tilt the surface and move the waterline. The base texture is the chunk's WaterDepthMap.
#include "Shaders/Include/Mesh"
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
                        place * mat2(0.8, 0.6, -0.6, 0.8) / 7.0 - fract(time * vec2(0.009, 0.024)));
    texCoord = mix(vertexTexCoord, vec2(0.5), 1.0 / max(depthMapScale.z, 1.0));
    fog = FogAt(position);
    shadowPoint = ShadowPoint(position, normal);
}
#else
const vec3 ShallowColor = vec3(0.24, 0.56, 0.54);
const vec3 FoamColor = vec3(0.93, 0.96, 0.95);
const float OpenWaterDepth = 6.0;

// Of still water, in metres: exact near the waterline and negative on the bank, and roughly farther out.
vec2 Depths() {
#ifdef TEXTURED
    vec2 stored = texture(baseTexture, texCoord).rg;
    return vec2(stored.r * 2.0 - 1.0, stored.g) * depthMapScale.xy;
#else
    return vec2(OpenWaterDepth);
#endif
}

vec3 ReflectedSky(vec3 direction) {
#ifdef RICH
    return SkyColor(direction);
#else
    float low = 1.0 - direction.y;
    return mix(zenithColor, horizonColor, low * low * low * (0.55 + 0.45 * low * low * low));
#endif
}

void main() {
    vec2 depths = Depths();
    vec4 ripples = texture(noiseTexture, ripplePlaces.xy) - 0.5;
#ifdef RICH
    ripples += (texture(noiseTexture, ripplePlaces.zw) - 0.5) * 0.7;
#endif
    float nearness = inversesqrt(dot(position, position));
    vec3 ray = position * nearness;

    // Far off, two bare sine waves would show as a grating, so the ripples take over.
    float swell = min(nearness * 14.0, 1.0) * clamp(0.25 + 0.4 * depths.y, 0.0, 0.8);
    vec2 slope = WaveSlope(phases) * swell + ripples.ba * 0.3;
    vec3 normal = normalize(vec3(-slope.x, 1.0, -slope.y));
    vec3 mirrored = reflect(ray, normal);
    mirrored.y = abs(mirrored.y);

    // The waterline only ever draws back from the still one, so it fades out before the mesh meets the ground.
    float wash = (WaveHeight(phases) - dot(Amplitudes(), vec2(1.0))) * 0.13 + ripples.g * 0.06;
    float shoreDepth = depths.x + wash;
    float edge = clamp(shoreDepth * 14.0, 0.0, 1.0);
    float foam = clamp(1.0 - shoreDepth * 7.0 + ripples.a * 2.2, 0.0, 1.0) * clamp(2.0 - shoreDepth * 9.0, 0.0, 1.0) * 0.55;

    float sun = SunVisibility(shadowPoint);
    float murk = depths.y / (depths.y + 1.6);
    vec3 body = mix(mix(ShallowColor, baseColor.rgb * 0.8, murk), FoamColor, foam);
    body = Lit(body, skyLight, Sunlit(normal) * (0.55 + 0.45 * sun));
    // Looking along the water, the eye passes through more of it.
    float steepness = abs(ray.y);
    float optical = max(depths.y, shoreDepth) * baseColor.a;
    float cover = max(optical / (optical + 0.12 + 0.7 * steepness), foam);
    cover = min(cover * 1.12, 1.0);

    float glancing = 1.0 - abs(dot(ray, normal));
    float fresnel = 0.04 + 0.7 * glancing * glancing * glancing * glancing * glancing;
    float sunward = clamp(1.0 - (1.0 - dot(mirrored, sunDirection)) * 4.0 / (1.02 - _Smoothness), 0.0, 1.0);
    sunward *= sunward;
    sunward *= sunward;
    float glitter = (0.25 * sunward + sunward * sunward * sunward * sunward) * sun;

    float alpha = mix(cover, 1.0, fresnel);
    vec3 color = mix(body * cover, ReflectedSky(mirrored), fresnel) / max(alpha, 0.001) + sunLight * glitter;
    outColor = vec4(Fogged(color, fog), mix(min(alpha + glitter, 1.0), 1.0, fog.a) * edge);
}
#endif

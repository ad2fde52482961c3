// Sun, sky, fog and shadows, for every shader of the world.
//
// Positions are relative to the camera. Colours are in sRGB and light is linear: multiplying a colour by the square
// root of the light comes close to lighting in linear space, at a fraction of the cost.

#ifdef VERTEX
#define VARYING out
#else
#define VARYING in
layout(location = 0) out vec4 outColor;
#endif

layout(std140) uniform Frame {
    mat4 viewProjection;
    vec3 cameraPosition;
    float time;  // Scaled seconds.
    vec3 sunDirection;
    float fogDistance;
    vec3 sunLight;
    float cloudCover;
    vec3 skyLight;
    float shadowDistance;
    vec3 groundLight;
    float shadowTexel;  // As a share of one cascade's side.
    vec3 zenithColor;
    float cascadeCount;
    vec3 horizonColor;
    mat4 toShadow;        // Turns the sun's direction to the Z axis.
    vec4 cascades[4];     // The middle of each in that space, and one over its width.
    vec4 cascadeReaches;  // The distance up to which each serves.
};

// Four unrelated fields of smooth noise that repeat, each about 0.5 on average.
uniform sampler2D noiseTexture;

vec3 SkyColor(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    float haze = low * low * low;
    float sunward = max(dot(direction, sunDirection), 0.0);
    float glow = sunward * sunward;
    vec3 sky = mix(zenithColor, horizonColor, haze * (0.8 + 0.2 * haze));
    return mix(sky, vec3(1.0, 0.96, 0.86), glow * (0.22 * haze + 0.4 * pow(glow, 8.0)));
}

// A global property, for a camera that is inside something thicker than air: its colour, and its density per metre.
uniform vec4 murk;

// The sky behind a point, and how much of it shows through. Work it out for each vertex.
vec4 FogAt(vec3 position) {
    if (murk.a > 0.0)
        return vec4(murk.rgb, 1.0 - 0.6 * exp(-murk.a * length(position)));
    float reach = length(position.xz) / fogDistance;
    float amount = 0.3 * min(reach, 1.0) + 0.7 * smoothstep(0.5, 0.98, reach);
    return vec4(SkyColor(position * inversesqrt(dot(position, position) + 1e-6)), amount);
}

vec3 Fogged(vec3 color, vec4 fog) {
    return mix(color, fog.rgb, fog.a);
}

vec3 AmbientLight(vec3 normal) {
    return mix(groundLight, skyLight, normal.y * 0.5 + 0.5);
}

float Sunlit(vec3 normal) {
    return max(dot(normal, sunDirection), 0.0);
}

vec3 Lit(vec3 color, vec3 ambient, float sun) {
    return color * sqrt(ambient + sunLight * sun);
}

// What SunVisibility needs to know of a point. Work it out for each vertex.
vec3 ShadowPoint(vec3 position, vec3 normal) {
    // Lifted by about a texel, so that a surface does not shadow itself.
    float lift = (shadowDistance * 0.5 + length(position) * 3.0) * shadowTexel * 1.5;
    return mat3(toShadow) * (position + normal * lift);
}

#if defined(FRAGMENT) && defined(SHADOWS)
uniform sampler2DShadow shadowMap;

vec3 InCascade(vec3 point, vec4 cascade) {
    return (point - cascade.xyz) * cascade.w * vec3(1.0, 1.0, 1.0 / SHADOW_DEPTH_IN_WIDTHS) + 0.5;
}

// 1 in the sun and 0 in a shadow. Shadows fade out over the last fifth of their distance.
float SunVisibility(vec3 point) {
    float range = length(point);
#ifdef CASCADES
    vec3 passed = step(cascadeReaches.xyz, vec3(range));
    vec4 cascade = mix(mix(mix(cascades[0], cascades[1], passed.x), cascades[2], passed.y), cascades[3], passed.z);
    vec3 place = InCascade(point, cascade);
    place.x = (place.x + passed.x + passed.y + passed.z) / cascadeCount;
#else
    vec3 place = InCascade(point, cascades[0]);
#endif

#ifdef SOFT_SHADOWS
    vec3 spread = vec3(0.6 / cascadeCount, 0.6, 0.0) * shadowTexel;
    vec3 across = spread * vec3(1.0, -1.0, 0.0);
    float sun = 0.25 * (texture(shadowMap, place + spread) + texture(shadowMap, place - spread) +
                        texture(shadowMap, place + across) + texture(shadowMap, place - across));
#else
    float sun = texture(shadowMap, place);
#endif
    return max(sun, min(range / shadowDistance * 5.0 - 4.0, 1.0));
}
#else
float SunVisibility(vec3 point) {
    return 1.0;
}
#endif

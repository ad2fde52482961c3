// Drawn last, on a sphere round the camera, wherever nothing else is.
#include "Shaders/Include/World"

VARYING vec3 direction;
VARYING vec3 sky;

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;

void main() {
    direction = vertexPosition;
    sky = SkyColor(direction);
    vec4 place = viewProjection * vec4(direction, 0.0);
    gl_Position = vec4(place.xy, place.w * 0.999999, place.w);
}
#else
const vec2 Wind = vec2(0.0011, 0.0004);

void main() {
    vec3 ray = normalize(direction);
    vec2 place = ray.xz / (max(ray.y, 0.0) + 0.16) * 0.15 + fract(Wind * time);
    vec4 noise = texture(noiseTexture, place);
#ifdef RICH
    vec3 color = SkyColor(ray);
    noise.r += (texture(noiseTexture, place * 5.0).g - 0.5) * 0.11;
#else
    vec3 color = sky;
#endif

    float sunward = dot(ray, sunDirection);
    float halo = clamp((sunward - 0.985) / 0.015, 0.0, 1.0);
    halo *= halo;
    halo *= halo;
    color += vec3(1.0, 0.93, 0.75) * (0.3 * halo + clamp((sunward - 0.9994) * 3000.0, 0.0, 1.0));

    // Clouds thin out towards the horizon, where the fog has to match the bare sky.
    float thickness = noise.r - (0.72 - 0.42 * cloudCover);
    float cloud = smoothstep(0.0, 0.13, thickness) * smoothstep(0.05, 0.3, ray.y);
    vec3 cloudColor = mix(vec3(1.0, 0.99, 0.97), vec3(0.76, 0.80, 0.88), smoothstep(0.07, 0.3, thickness));
    outColor = vec4(mix(color, cloudColor, cloud * 0.94), 1.0);
}
#endif

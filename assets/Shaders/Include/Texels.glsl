// Reading a texture between its texels in full precision.

// Blends the four texels round a point, as a smooth sampler would. A sampler may blend in as few as eight bits, which
// turns a gentle slope of stored values into a staircase wherever a shader sharpens it, as at a waterline.
vec4 BlendTexels(sampler2D map, vec2 coord) {
    ivec2 last = textureSize(map, 0) - 1;
    vec2 cell = coord * vec2(last + 1) - 0.5;
    vec2 share = fract(cell);
    ivec2 corner = ivec2(cell - share);
    vec4 south = mix(texelFetch(map, clamp(corner, ivec2(0), last), 0),
                     texelFetch(map, clamp(corner + ivec2(1, 0), ivec2(0), last), 0), share.x);
    vec4 north = mix(texelFetch(map, clamp(corner + ivec2(0, 1), ivec2(0), last), 0),
                     texelFetch(map, clamp(corner + ivec2(1, 1), ivec2(0), last), 0), share.x);
    return mix(south, north, share.y);
}

// Blends the LAYERS layers of a terrain patch. The first gets the weight that the others leave.

uniform vec4 layerMappings[LAYERS];
// The tint, and the layer's mean brightness.
uniform vec4 layerTints[LAYERS];
uniform sampler2D layer0, layer1, layer2, layer3, layer4, layer5;
uniform sampler2D weights1, weights2, weights3, weights4, weights5;

// Of the second to the fifth layer. What is read for a layer beyond LAYERS is left out when compiling.
vec4 WeightsAt(vec2 alphaCoord) {
    return vec4(LAYERS > 1 ? texture(weights1, alphaCoord).r : 0.0, LAYERS > 2 ? texture(weights2, alphaCoord).r : 0.0,
                LAYERS > 3 ? texture(weights3, alphaCoord).r : 0.0, LAYERS > 4 ? texture(weights4, alphaCoord).r : 0.0);
}

#ifdef FRAGMENT
// Where the textures are read. Lean shading heeds nothing but the place over the ground.
struct Spot {
    // Metres within the tile, and the height in the world.
    vec3 place;
    float blotch;
    vec3 normal;
};

// Adds a layer to the sum. Bright texels count for more, so that stones and tufts stand out along a border.
void AddLayer(inout vec4 sum, sampler2D layer, int index, float weight, Spot spot) {
    vec2 texCoord = Mapped(spot.place.xy, layerMappings[index]);
    vec3 color = texture(layer, texCoord).rgb;
#ifdef RICH
    // A second copy, turned and larger, takes over in blotches. Its matrix of fifths keeps tile borders seamless.
    vec3 other = texture(layer, mat2(0.4, 0.6, -0.6, 0.4) * texCoord).rgb;
    color = mix(color, other, smoothstep(0.44, 0.56, spot.blotch));
    // Steep faces take the texture from the side, unstretched.
    float upward = spot.place.z * layerMappings[index].y;
    vec2 facing = spot.normal.xz * spot.normal.xz;
    vec3 side = mix(texture(layer, vec2(texCoord.x, upward)).rgb, texture(layer, vec2(texCoord.y, upward)).rgb,
                    smoothstep(-0.2, 0.2, facing.x - facing.y));
    color = mix(color, side, smoothstep(0.45, 0.65, facing.x + facing.y));
#endif
    color *= layerTints[index].rgb;
#if LAYERS > 1
    weight *= max(1.0 + 4.0 * (color.g - layerTints[index].a), 0.2);
    weight *= weight;
#endif
    sum += vec4(color, 1.0) * weight;
}

vec3 BlendLayers(Spot spot, vec4 weights, float sixthWeight) {
    vec4 sum = vec4(0.0);
    AddLayer(sum, layer0, 0, max(1.0 - dot(weights, vec4(1.0)) - sixthWeight, 0.001), spot);
    if (LAYERS > 1) AddLayer(sum, layer1, 1 % LAYERS, weights.x, spot);
    if (LAYERS > 2) AddLayer(sum, layer2, 2 % LAYERS, weights.y, spot);
    if (LAYERS > 3) AddLayer(sum, layer3, 3 % LAYERS, weights.z, spot);
    if (LAYERS > 4) AddLayer(sum, layer4, 4 % LAYERS, weights.w, spot);
    if (LAYERS > 5) AddLayer(sum, layer5, 5 % LAYERS, sixthWeight, spot);
    return sum.rgb / sum.a;
}
#endif

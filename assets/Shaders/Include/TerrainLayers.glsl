// Blends the LAYERS layers of a terrain patch. The first gets the weight that the others leave.

uniform vec4 layerMappings[LAYERS];
// The tint, and the layer's mean brightness.
uniform vec4 layerTints[LAYERS];
uniform sampler2D layer0, layer1, layer2, layer3, layer4, layer5;
uniform sampler2D weights1, weights2, weights3, weights4, weights5;

// Adds a layer to the sum. Bright texels count for more, so that stones and tufts stand out along a border.
void AddLayer(inout vec4 sum, sampler2D layer, int index, float weight, vec2 place, float blotch) {
    vec2 texCoord = Mapped(place, layerMappings[index]);
    vec3 color = texture(layer, texCoord).rgb;
#ifdef RICH
    // A second copy, turned and larger, takes over in blotches. Its matrix of fifths keeps tile borders seamless.
    vec3 other = texture(layer, mat2(0.4, 0.6, -0.6, 0.4) * texCoord).rgb;
    color = mix(color, other, smoothstep(0.44, 0.56, blotch));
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
    AddLayer(sum, layer, index, weight, place, blotch); \
    remaining -= weight;

vec3 BlendLayers(vec2 place, vec2 alphaCoord, float blotch) {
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
    AddLayer(sum, layer0, 0, max(remaining, 0.001), place, blotch);
    return sum.rgb / sum.a;
}

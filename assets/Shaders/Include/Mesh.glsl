// What a renderer hands its shader: the mesh, the place and tint of each instance, and the material.
#include "Shaders/Include/World"

uniform vec4 baseColor;

#ifdef VERTEX
layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec3 vertexNormal;
layout(location = 2) in vec2 vertexTexCoord;
layout(location = 3) in vec4 vertexColor;
// Each column holds a row of the matrix, so a vector is multiplied from the left.
layout(location = 6) in mat3x4 instancePlace;
layout(location = 9) in vec4 instanceTint;

#ifdef SKINNED
layout(location = 4) in vec4 vertexJoints;
layout(location = 5) in vec4 vertexWeights;
uniform vec4 jointRows[3 * MAX_JOINTS];

mat3x4 Joint(float index) {
    int first = 3 * int(index);
    return mat3x4(jointRows[first], jointRows[first + 1], jointRows[first + 2]);
}
#endif

// Above 0, an object dwindles to nothing as it nears this distance over the ground, so that it never pops in or out.
uniform float vanishDistance;

float DistantSize() {
    float away = length(vec2(instancePlace[0].w, instancePlace[2].w));
    return vanishDistance > 0.0 ? 1.0 - smoothstep(0.85, 1.0, away / vanishDistance) : 1.0;
}

// The vertex relative to the camera, and its normal in the world.
void PlaceVertex(out vec3 position, out vec3 normal) {
    position = vertexPosition;
    normal = vertexNormal;
#ifdef SKINNED
    mat3x4 skin = Joint(vertexJoints.x) * vertexWeights.x + Joint(vertexJoints.y) * vertexWeights.y;
#ifdef RICH
    skin += Joint(vertexJoints.z) * vertexWeights.z + Joint(vertexJoints.w) * vertexWeights.w;
#else
    skin /= max(vertexWeights.x + vertexWeights.y, 0.001);  // The two heaviest joints have to do.
#endif
    position = vec4(position, 1.0) * skin;
    normal = vec4(normal, 0.0) * skin;
#endif
    position = vec4(position * DistantSize(), 1.0) * instancePlace;

    // Dividing by the squared scale keeps the normal upright on a stretched object.
    mat3 axes = mat3(instancePlace);
    normal = normalize(normal / (axes[0] * axes[0] + axes[1] * axes[1] + axes[2] * axes[2]) * axes);
}

vec4 VertexColor() {
    return baseColor * vertexColor * instanceTint;
}
#else
uniform sampler2D baseTexture;
uniform float alphaCutoff;

vec4 Textured(vec4 color, vec2 texCoord) {
#ifdef TEXTURED
    color *= texture(baseTexture, texCoord);
#endif
#ifdef CUTOUT
    if (color.a < alphaCutoff)
        discard;
#endif
    return color;
}
#endif

// A building preview: the material's colour whatever the model's own, shaded just enough to show the form.
#include "Shaders/Include/Mesh"

VARYING vec4 color;

#ifdef VERTEX
const vec3 TowardsLight = vec3(0.48, 0.8, -0.36);

void main() {
    vec3 position, normal;
    PlaceVertex(position, normal);
    gl_Position = viewProjection * vec4(position, 1.0);
    color = vec4(baseColor.rgb * (0.75 + 0.35 * dot(normal, TowardsLight)), baseColor.a);
}
#else
void main() {
    outColor = color;
}
#endif
